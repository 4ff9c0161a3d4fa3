/*
 * Holds a log file open and locked while it is changed, and lets a nested lock on the same path
 * share the handle. Held locks form a chain from Active through Previous, so they must be released
 * in the reverse order of locking. File access goes through File(), which follows Outer to the
 * lock that owns the handle; that one must outlive its borrowers.
 */
#include "log/locked_log.h"

#include "log/entry_end.h"
#include "log/log_header.h"
#include "log/log_presence.h"
#include "platform/core/file_lock.h"

namespace {

TLockedLog* Active = nullptr;

}  // namespace

TLockedLog::~TLockedLog() {
  Unlock();
}

file_calls::TFile& TLockedLog::File() {
  return Outer ? Outer->File() : Handle;
}

TStoreResult TLockedLog::Lock(const std::string& path) {
  using TCode = TStoreResult::TCode;
  Name = path;
  if (Active && Active->Name == path) {
    Outer = Active;
  } else if (const int error = file_calls::OpenLockedForWriting(path, Handle)) {
    return TStoreResult::FromFileCall(TCode::OpenFailed, path, error);
  }
  // Set before the header is read: when that fails, the lock is still held until Unlock or the
  // destructor releases it.
  Held = true;
  Previous = Active;
  Active = this;
  return ReadHeader();
}

TStoreResult TLockedLog::ReadHeader() {
  using TCode = TStoreResult::TCode;
  file_calls::TFile& file = File();
  file_calls::TFileStatus status;
  if (const int error = file.Status(status))
    return TStoreResult::FromFileCall(TCode::ReadFailed, Name, error);
  Length = status.Size;
  unsigned char data[log_header::kMaxSize];
  std::size_t got = 0;
  if (const int error = file.ReadSomeAt(0, data, sizeof data, got))
    return TStoreResult::FromFileCall(TCode::ReadFailed, Name, error);
  Disk = LogOptions;
  if (TStoreResult header = log_header::Parse(data, got, Name, Disk); !header.Ok())
    return header;
  RawHeader.assign(reinterpret_cast<const char*>(data), Disk.FirstEntryPos);
  std::uint32_t end = 0;
  // A failure here does not fail the lock. It is kept in EndFound, RunningEntryPos is not updated
  // and Parked stays empty.
  EndFound = FindEntryEnd(file, Name, Disk, Length, end);
  Parked.clear();
  if (EndFound.Ok()) {
    Disk.RunningEntryPos = end;
    if (Disk.Running == 1) {
      if (const int error = RecordBytesAt(file, end, Length, Parked))
        return TStoreResult::FromFileCall(TCode::ReadFailed, Name, error);
    }
  }
  return TStoreResult::Success();
}

TStoreResult TLockedLog::WriteAndSync(std::uint64_t offset, std::string_view bytes) {
  file_calls::TFile& file = File();
  int error = file.WriteAt(offset, bytes);
  if (!error)
    error = file.Sync();
  if (error)
    return TStoreResult::FromFileCall(TStoreResult::TCode::WriteFailed, Name, error);
  // Length only grows: from 100, ten bytes written at 95 make it 105, while ten at 50 leave it.
  if (offset + bytes.size() > Length)
    Length = offset + bytes.size();
  return TStoreResult::Success();
}

TStoreResult TLockedLog::Adopt(file_calls::TFile replacement) {
  // The owner must take the new file, since borrowers reach theirs through it.
  if (Outer)
    return Outer->Adopt(std::move(replacement));
  const int error = Handle.Close();
  // Taken over even when closing the old file failed, so the error does not lose the replacement.
  Handle = std::move(replacement);
  if (error)
    return TStoreResult::FromFileCall(TStoreResult::TCode::WriteFailed, Name, error);
  return TStoreResult::Success();
}

TStoreResult TLockedLog::Unlock() {
  // Makes a second call harmless, such as the destructor's after an explicit Unlock. The
  // destructor drops the result, so only an explicit call shows a failed close.
  if (!Held)
    return TStoreResult::Success();
  Held = false;
  Active = Previous;
  // A borrower leaves the file open for its owner.
  if (Outer)
    return TStoreResult::Success();
  // Written data was synced already; a failed close still says the file is
  // in doubt.
  const int error = Handle.Close();
  RenewLogPresence(Name);
  if (error)
    return TStoreResult::FromFileCall(TStoreResult::TCode::WriteFailed, Name, error);
  return TStoreResult::Success();
}
