// Byte-range locks on Windows: LockFileEx locks belong to the handle.
#include <windows.h>

#include <cerrno>

#include "platform/core/lock_primitives.h"

namespace file_calls {

namespace {

OVERLAPPED At(std::uint64_t byte) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(byte);
  at.OffsetHigh = static_cast<DWORD>(byte >> 32);
  return at;
}

}  // namespace

int TryLockByte(TFile& file, std::uint64_t byte, bool exclusive) {
  OVERLAPPED at = At(byte);
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  if (LockFileEx(reinterpret_cast<HANDLE>(file.Native()), flags, 0, 1, 0, &at))
    return 0;
  return GetLastError() == ERROR_LOCK_VIOLATION ? kLockBusy : EIO;
}

int IsByteLocked(TFile& file, std::uint64_t byte, bool& locked) {
  // No query exists: an exclusive lock that is granted is given back at once.
  OVERLAPPED at = At(byte);
  HANDLE handle = reinterpret_cast<HANDLE>(file.Native());
  if (LockFileEx(handle, LOCKFILE_FAIL_IMMEDIATELY | LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
    UnlockFileEx(handle, 0, 1, 0, &at);
    locked = false;
    return 0;
  }
  if (GetLastError() != ERROR_LOCK_VIOLATION)
    return EIO;
  locked = true;
  return 0;
}

}  // namespace file_calls
