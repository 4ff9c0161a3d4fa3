#include "log/log_repair.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "log/local_time.h"
#include "log/log_options.h"
#include "log/sync_file.h"

namespace {

using TCode = TStoreResult::TCode;

// Copies `from` to the new file `to`, which must not exist; synced before
// it is closed. A failed copy is removed.
TStoreResult CopyExclusively(const std::string& from, const std::string& to, bool& exists) {
  exists = false;
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in)
    return TStoreResult::FromErrno(TCode::OpenFailed, from, errno);
  // "x": created here, never an existing file or a link planted there.
  std::FILE* out = std::fopen(to.c_str(), "wbx");
  if (!out) {
    const int error_number = errno;
    std::fclose(in);
    exists = error_number == EEXIST;
    return TStoreResult::FromErrno(TCode::OpenFailed, to, error_number);
  }
  TStoreResult result;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    if (got > 0 && std::fwrite(buffer.data(), 1, got, out) != got) {
      result = TStoreResult::FromErrno(TCode::WriteFailed, to, errno);
      break;
    }
    if (got < buffer.size()) {
      if (std::ferror(in))
        result = TStoreResult::FromErrno(TCode::ReadFailed, from, errno);
      break;
    }
  }
  std::fclose(in);
  if (result.Ok())
    result = SyncFile(out, to);
  if (std::fclose(out) != 0 && result.Ok())
    result = TStoreResult::FromErrno(TCode::WriteFailed, to, errno);
  if (!result.Ok())
    std::remove(to.c_str());
  return result;
}

}  // namespace

std::string DamagedCopyName(const std::string& path, int day, int month, int year, int attempt) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
  std::string name = path + ".damaged-" + date;
  if (attempt > 1)
    name += "-" + std::to_string(attempt);
  return name;
}

TRepairResult RepairLogFile(const TStepCallback& step, bool parked_readable) {
  TRepairResult result;
  std::vector<std::unique_ptr<TLogItem>> entries;
  const TSalvageResult read = VisitReadableEntries(
      step, [&](const TEntryView& entry, std::uint32_t) { entries.push_back(ItemOf(entry)); });
  result.Damage = read.Damage;
  result.Status = read.Status;
  if (!read.Status.Ok() || (!read.Damage.Any() && parked_readable))
    return result;

  const std::tm today = local_time::Today();
  bool exists = true;
  for (int attempt = 1; exists && attempt <= 1000; ++attempt) {
    result.DamagedCopy = DamagedCopyName(LogOptions.FileName, today.tm_mday, today.tm_mon + 1,
                                         today.tm_year + 1900, attempt);
    result.Status = CopyExclusively(LogOptions.FileName, result.DamagedCopy, exists);
  }
  if (!result.Status.Ok()) {
    result.DamagedCopy.clear();
    return result;
  }

  // The count and the end are those of the entries written; the rewrite
  // leaves the log as it was when it fails.
  result.Status = RewriteLogEntries(entries);
  return result;
}
