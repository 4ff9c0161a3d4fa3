// The changes that write a log anew: rewrites of the entries, copies and new
// logs.
#include <new>
#include <vector>

#include "log/atomic_replace.h"
#include "log/log_format.h"
#include "log/log_header.h"
#include "log/log_store.h"
#include "log/pass_steps.h"
#include "log/store_rewrite.h"
#include "platform/core/message_box.h"

namespace {

using TCode = TStoreResult::TCode;

// The most CopyBytes holds in memory at once, whatever the size of the log.
constexpr std::size_t kCopyChunk = 1 << 20;

bool Fits(std::string_view text) {
  return text.size() <= TLogItem::kMaxStoredText;
}

TStoreResult TextTooLong(const std::string& path, std::string_view what) {
  return TStoreResult::Failure(TCode::TextTooLong, path,
                               std::string(what) + " holds more than 254 characters");
}

// An append keeps the file but moves the count and the end, while a rewrite puts another file
// under the name; the four values together tell either change. The caller holds the lock, so they
// belong to one state of the log.
TStoreResult VersionOf(TLockedLog& log, TLogVersion& version) {
  file_calls::TFileStatus status;
  if (const int error = log.File().Status(status))
    return TStoreResult::FromFileCall(TCode::ReadFailed, log.Path(), error);
  version = {status.Device, status.Inode, log.Header().EntryCount, log.Header().RunningEntryPos};
  return TStoreResult::Success();
}

}  // namespace

namespace store_rewrite {

// Whenever ReplaceFile hands back an open file, `log` takes it over, even if a failure came with
// it, so that later calls on `log` work on the new file. The first failure is the one returned.
TStoreResult ReplaceLog(TLockedLog& log, const std::function<void(TLogWriter&)>& write) {
  file_calls::TFile replacement;
  TStoreResult result = ReplaceFile(log.Path(), write, &replacement);
  if (replacement.IsOpen()) {
    TStoreResult adopted = log.Adopt(std::move(replacement));
    if (result.Ok())
      result = adopted;
  }
  return result;
}

void CopyBytes(TLockedLog& log, std::uint64_t begin, std::uint64_t end, TLogWriter& out) {
  std::string chunk;
  for (std::uint64_t at = begin; at < end && out.GetError().Ok();) {
    // The last piece is what is left: from 100 to 1048776, one of 1048576 bytes and then one of
    // 100.
    chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kCopyChunk, end - at)));
    if (const int error = log.File().ReadAt(at, chunk.data(), chunk.size())) {
      // The writer stops at its first failure; this one is the reading's.
      out.Fail(TStoreResult::FromFileCall(TCode::ReadFailed, log.Path(), error));
      return;
    }
    out.WriteBytes(chunk);
    at += chunk.size();
  }
}

// Count and end come separately because `disk` may be the header as it was before the change. The
// options in LogOptions are left alone.
void AdoptOffsets(const TLogOptions& disk, std::uint32_t count, std::uint32_t end) {
  LogOptions.EntryCount = count;
  LogOptions.RunningEntryPos = end;
  LogOptions.CountPos = disk.CountPos;
  LogOptions.ListOptionsPos = disk.ListOptionsPos;
  LogOptions.RunningFlagPos = disk.RunningFlagPos;
  LogOptions.FirstEntryPos = disk.FirstEntryPos;
}

}  // namespace store_rewrite

TStoreResult RewriteLogEntries(const TLogEntries& entries, const TStepCallback& step,
                               TLogVersion* version) {
  const std::string& path = LogOptions.FileName;
  std::uint64_t size = 0;
  // Every text is checked before the lock is taken, so one that is too long leaves the log
  // untouched. The sizes are summed here because the header, written first, already holds the end
  // of the entries.
  for (std::size_t i = 0; i < entries.Count(); ++i) {
    const std::string_view text = entries[i].Activity;
    if (!Fits(text))
      return TextTooLong(path, "An activity");
    size += log_format::RecordSize(text.size());
  }
  TLockedLog log;
  if (TStoreResult locked = log.Lock(path); !locked.Ok())
    return locked;
  // Compared under the lock, so that no other writer can change the log between this check and the
  // replacement.
  if (version) {
    TLogVersion now;
    if (TStoreResult read = VersionOf(log, now); !read.Ok())
      return read;
    if (!(now == *version))
      return TStoreResult::Failure(TCode::Changed, path);
  }
  // A parked activity is found behind the entries, which must be readable.
  if (!log.EntryEnd().Ok() && log.Header().Running == 1)
    return log.EntryEnd();
  // A copy, since it is still needed after the file has been replaced and unlocked.
  const TLogOptions disk = log.Header();
  const std::uint64_t end = disk.FirstEntryPos + size;
  // The file keeps count and offsets in 32 bits; the sums are made in 64 so that they cannot wrap
  // before the comparison. With entries from 300 and records of 40 and 50 bytes, `end` is 390; a
  // parked record of 30 makes the file 420 long but is not part of `end`.
  if (entries.Count() > UINT32_MAX || end + log.ParkedRecord().size() > UINT32_MAX)
    return TStoreResult::Failure(TCode::TooManyEntries, path);
  const auto count = static_cast<std::uint32_t>(entries.Count());
  // `disk` serves as the new values too, so the options stay as the file has them and unsaved ones
  // in LogOptions are not written.
  const std::string header =
      log_header::Rewritten(log.HeaderBytes(), disk, disk, count, static_cast<std::uint32_t>(end));
  TStoreResult result = store_rewrite::ReplaceLog(log, [&](TLogWriter& out) {
    out.WriteBytes(header);
    std::uint32_t written = 0;
    TPassSteps steps(step, count);
    for (std::size_t i = 0; i < entries.Count(); ++i) {
      steps(written + 1);
      if (!out.Write(entries[i]))
        return;
      ++written;
    }
    // Goes last so that it starts at `end`, the offset the new header gives for it; with no
    // entries that is FirstEntryPos.
    out.WriteBytes(log.ParkedRecord());
  });
  // Taken from the new file, so that the caller can pass the same `version` to its next rewrite.
  if (result.Ok() && version) {
    file_calls::TFileStatus status;
    if (const int error = log.File().Status(status)) {
      result = TStoreResult::FromFileCall(TCode::ReadFailed, path, error);
    } else {
      *version = {status.Device, status.Inode, count, static_cast<std::uint32_t>(end)};
    }
  }
  // Unlock runs after a failure too, but its own error counts only if nothing failed before.
  if (TStoreResult unlocked = log.Unlock(); result.Ok())
    result = unlocked;
  if (result.Ok())
    store_rewrite::AdoptOffsets(disk, count, static_cast<std::uint32_t>(end));
  return result;
}

// Takes no lock and does not read the header: the count is the one in LogOptions and the end the
// caller's, so an entry appended by another program since then makes RewriteLogEntries answer
// Changed.
TStoreResult ReadLogVersion(std::uint32_t entriesEnd, TLogVersion& version) {
  file_calls::TFileStatus status;
  if (const int error = file_calls::PathStatus(LogOptions.FileName, status))
    return TStoreResult::FromFileCall(TCode::OpenFailed, LogOptions.FileName, error);
  version = {status.Device, status.Inode, LogOptions.EntryCount, entriesEnd};
  return TStoreResult::Success();
}

TStoreResult CopyLogFile(const std::string& destination) {
  const std::string& source = LogOptions.FileName;
  // Locked, so that no writer is half way through what is copied.
  TLockedLog log;
  if (TStoreResult locked = log.Lock(source); !locked.Ok())
    return locked;
  const std::uint64_t length = log.Size();
  if (length < log_format::kStreamHeaderSize)
    return TStoreResult::Failure(TCode::ReadFailed, source, "the file is too short");
  // A copy onto the log itself leaves it as it is; replacing it would wait
  // for the lock held here.
  file_calls::TFileStatus sourceStatus, destinationStatus;
  // A destination that does not exist yet has no status and goes on to the copy.
  if (log.File().Status(sourceStatus) == 0 &&
      file_calls::PathStatus(destination, destinationStatus) == 0 &&
      sourceStatus.SameFile(destinationStatus)) {
    return log.Unlock();
  }
  // The nothrow form gives null instead of an exception, which lets the failure be shown in a box.
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 100]);
  if (!buffer) {
    MessageBox(nullptr, "Error Cannot Allocate Memory to Copy File", "Memory Error",
               MB_OK | MB_ICONSTOP);
    return TStoreResult::Failure(TCode::NoMemory, source);
  }
  const std::size_t body = static_cast<std::size_t>(length - log_format::kStreamHeaderSize);
  // The whole body is in memory before the destination is touched, so a failed read leaves an
  // existing file there as it was.
  if (const int error = log.File().ReadAt(log_format::kStreamHeaderSize, buffer.get(), body)) {
    return TStoreResult::FromFileCall(TCode::ReadFailed, source, error);
  }
  // ReplaceFile and not ReplaceLog: the new file is not the open log, and `log` must stay on the
  // source.
  TStoreResult result = ReplaceFile(destination, [&](TLogWriter& out) {
    out.WriteBytes(std::string_view(reinterpret_cast<const char*>(log_format::kStreamHeader),
                                    log_format::kStreamHeaderSize));
    out.WriteBytes(std::string_view(buffer.get(), body));
  });
  if (TStoreResult unlocked = log.Unlock(); result.Ok())
    result = unlocked;
  return result;
}

TStoreResult CreateLogFile(const std::string& path, std::string project, std::string owner) {
  if (!Fits(project))
    return TextTooLong(path, "The project name");
  if (!Fits(owner))
    return TextTooLong(path, "The project owner");
  // Worked on as a copy, so that LogOptions keeps describing the old log until every step has
  // succeeded.
  TLogOptions log = LogOptions;
  log.SetNewLogDefaults();
  log.ProjectName = std::move(project);
  log.ProjectOwner = std::move(owner);
  log.Running = 0;
  // A new log records no end of its entries: it was never closed.
  const std::string header = log_header::Encode(log, 0, 0);
  if (TStoreResult result = ReplaceFile(path, [&](TLogWriter& out) { out.WriteBytes(header); });
      !result.Ok()) {
    return result;
  }
  // Reading the encoded header back gives `log` the offsets of its fields, FirstEntryPos among
  // them, which the lines below need.
  TStoreResult parsed = log_header::Parse(reinterpret_cast<const unsigned char*>(header.data()),
                                          header.size(), path, log);
  if (!parsed.Ok())
    return parsed;
  log.EntryCount = 0;
  // The file records 0 as the end, but in memory it must be the place where the first entry will
  // go.
  log.RunningEntryPos = log.FirstEntryPos;
  log.FileName = path;
  log.HaveFile = 1;
  LogOptions = std::move(log);
  return TStoreResult::Success();
}
