// Opening a log over any bytes: the regular-file and identification checks
// and the header reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_file.h"
#include "log/log_options.h"
#include "log/log_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string& path = fuzz::FilePath("header");
  fuzz::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  TLogOptions log;
  log.SetStartValues();
  // An accepted header lies within the file. (The end of the entries may
  // not: where the entries cannot be read, no write trusts it.)
  if (OpenLogFile(path, log).Ok() && log.FirstEntryPos > size)
    __builtin_trap();
  return 0;
}
