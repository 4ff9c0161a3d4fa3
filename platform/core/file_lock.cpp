/*
 * Puts the write lock and the presence lock on top of the one-byte lock calls. A writer opens the
 * file, tries the lock without blocking, and then checks that the path still names the file it
 * locked; if not, or if the lock is busy, it closes and starts over until the time is up. A lock
 * lasts as long as its TFile stays open, so the caller has to keep that object.
 */
#include "platform/core/file_lock.h"

#include <thread>

#include "platform/core/file_fault.h"
#include "platform/core/lock_primitives.h"

namespace file_calls {

namespace {

constexpr std::chrono::milliseconds kPoll{1};

}  // namespace

int OpenLockedForWriting(const std::string& path, TFile& file, std::chrono::milliseconds wait) {
  const auto giveUp = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (const int error = file.Open(path, TFile::TMode::ReadWrite))
      return error;
    int error = InjectedFault(TCall::Lock);
    if (!error)
      error = TryLockByte(file, kWriteLockByte, true);
    if (error == 0) {
      // A writer that replaced the file while we waited held the old one:
      // the name now holds another file, which is the log.
      TFileStatus locked, named;
      if ((error = file.Status(locked)) != 0 || (error = PathStatus(path, named)) != 0) {
        file.Close();
        return error;
      }
      if (locked.SameFile(named))
        return 0;
    } else if (error != kLockBusy) {
      file.Close();
      return error;
    }
    // Each round opens the path afresh, since waiting on the old handle could end with a lock on a
    // replaced file. The time is checked after the attempt, so a `wait` of 0 still tries once.
    file.Close();
    if (std::chrono::steady_clock::now() >= giveUp)
      return kLockBusy;
    std::this_thread::sleep_for(kPoll);
  }
}

int LockNewFile(TFile& file) {
  if (const int fault = InjectedFault(TCall::Lock))
    return fault;
  return TryLockByte(file, kWriteLockByte, true);
}

int HoldPresence(const std::string& path, TFile& file) {
  if (const int error = file.Open(path, TFile::TMode::Read))
    return error;
  // The lock is shared, so several windows can hold it on one log at once.
  if (const int error = TryLockByte(file, kPresenceLockByte, false)) {
    file.Close();
    return error;
  }
  return 0;
}

bool IsOpenInWindow(const std::string& path) {
  TFile file;
  if (file.Open(path, TFile::TMode::Read) != 0)
    return false;
  bool locked = false;
  // This only asks and takes no lock; a failed query counts as not held.
  return IsByteLocked(file, kPresenceLockByte, locked) == 0 && locked;
}

}  // namespace file_calls
