// Reading the entries of a log over any bytes, strictly and salvaging. The
// input's first nine bytes are the header's count (4), running flag (1) and
// end of the entries (4); the rest is the entry area behind a sound header.
//
// A log that reads whole strictly must read the same through salvage, with
// no damage.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_file.h"
#include "log/byte_coding.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_salvage.h"
#include "log/log_summary.h"

namespace {

// The header of a new log of project "Abc" and owner "Jo", less its last
// eight bytes (running flag and end of the entries).
std::string HeaderStart() {
  std::string header(":\x00\x01\x00\x00KESTRAVO2\x00", 15);
  byte_coding::PutUint32(header, 0);  // the count, set per run
  byte_coding::PutString(header, "Abc");
  byte_coding::PutString(header, "Jo");
  header += ",\n";
  for (int option : {0, 1, 1, 1, 1, 1, 1})
    byte_coding::PutUint32(header, static_cast<std::uint32_t>(option));
  return header;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string& path = fuzz::FilePath("entries");
  static const std::string start = HeaderStart();
  if (size < 9)
    return 0;
  std::string file = start;
  file.replace(15, 4, reinterpret_cast<const char*>(data), 4);
  byte_coding::PutUint32(file, data[4] & 1);
  file.append(reinterpret_cast<const char*>(data) + 5, 4);
  file.append(reinterpret_cast<const char*>(data) + 9, size - 9);
  fuzz::WriteBytes(path, file);

  if (!OpenCurrentLog(path).Ok())
    return 0;
  std::uint32_t strict = 0;
  const bool whole = VisitEntries({}, [&](const TEntryView&, std::uint32_t) { ++strict; }).Ok();
  std::uint32_t salvaged = 0;
  const TSalvageResult read =
      VisitReadableEntries({}, [&](const TEntryView&, std::uint32_t) { ++salvaged; });
  if (whole && (read.Damage.Any() || salvaged != strict))
    __builtin_trap();
  if (read.Damage.Found != salvaged)
    __builtin_trap();
  TSortedLogItems entries;
  ReadReadableEntries(entries);
  if (entries.Count() != salvaged)
    __builtin_trap();
  SummarizeLog();
  return 0;
}
