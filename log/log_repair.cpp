#include "log/log_repair.h"

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "log/local_time.h"
#include "log/locked_log.h"
#include "log/log_entries.h"
#include "log/log_options.h"
#include "log/store_rewrite.h"
#include "platform/core/file_calls.h"

namespace {

using TCode = TStoreResult::TCode;

// Copies `from` to the new file `to`, which must not exist, with its
// permission bits; synced before it is closed. A failed copy is removed.
TStoreResult CopyExclusively(const std::string& from, const std::string& to, bool& exists) {
  using file_calls::TFile;
  exists = false;
  TFile in;
  file_calls::TFileStatus status;
  int error = in.Open(from, TFile::TMode::Read);
  if (!error)
    error = in.Status(status);
  if (error)
    return TStoreResult::FromFileCall(TCode::OpenFailed, from, error);
  TFile out;
  // Created here, never an existing file or a link planted there.
  if (const int created = out.CreateExclusive(to, status.Permissions)) {
    exists = created == EEXIST;
    return TStoreResult::FromFileCall(TCode::OpenFailed, to, created);
  }
  TStoreResult result;
  std::vector<char> buffer(1 << 16);
  for (std::uint64_t offset = 0;;) {
    std::size_t got = 0;
    if (const int read = in.ReadSomeAt(offset, buffer.data(), buffer.size(), got)) {
      result = TStoreResult::FromFileCall(TCode::ReadFailed, from, read);
      break;
    }
    if (got == 0)
      break;
    if (const int written = out.WriteAt(offset, std::string_view(buffer.data(), got))) {
      result = TStoreResult::FromFileCall(TCode::WriteFailed, to, written);
      break;
    }
    offset += got;
  }
  if (result.Ok()) {
    if (const int synced = out.Sync())
      result = TStoreResult::FromFileCall(TCode::WriteFailed, to, synced);
  }
  if (const int closed = out.Close(); closed && result.Ok())
    result = TStoreResult::FromFileCall(TCode::WriteFailed, to, closed);
  // As every close in the store, even of a file only read, a failed one is told.
  if (const int closed = in.Close(); closed && result.Ok())
    result = TStoreResult::FromFileCall(TCode::ReadFailed, from, closed);
  if (result.Ok()) {
    if (const int synced = file_calls::SyncFolderOf(to))
      result = TStoreResult::FromFileCall(TCode::WriteFailed, to, synced);
  }
  if (!result.Ok())
    file_calls::RemoveFile(to);
  return result;
}

}  // namespace

std::string DamagedCopyName(const std::string& path, int day, int month, int year, int attempt) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
  std::string name = path;
  name += ".damaged-";
  name += date;
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name;
}

TRepairResult RepairLogFile(const TStepCallback& step, bool parkedReadable) {
  TRepairResult result;
  // Locked from the read to the rename, as a sort is, so that no entry added
  // meanwhile is left out of the repaired log.
  TLockedLog log;
  if (TStoreResult locked = log.Lock(LogOptions.FileName); !locked.Ok()) {
    result.Status = locked;
    return result;
  }
  const TLogOptions& disk = log.Header();
  store_rewrite::AdoptOffsets(disk, disk.EntryCount, disk.RunningEntryPos);
  TLogEntries entries;
  const TSalvageResult read = VisitReadableEntries(
      step, [&](const TEntryView& entry, std::uint32_t) { entries.Append(entry); });
  result.Damage = read.Damage;
  result.Status = read.Status;
  if (!read.Status.Ok() || (!read.Damage.Any() && parkedReadable))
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
  if (TStoreResult unlocked = log.Unlock(); result.Status.Ok())
    result.Status = unlocked;
  return result;
}
