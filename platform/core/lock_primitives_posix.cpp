// Byte-range locks on POSIX systems. Linux has locks owned by the open file
// (F_OFD_*); elsewhere the older process-owned locks stand in.
#include <fcntl.h>

#include <cerrno>

#include "platform/core/lock_primitives.h"

namespace file_calls {

namespace {

#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kGetLock = F_OFD_GETLK;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kGetLock = F_GETLK;
#endif

struct flock ByteRange(std::uint64_t byte, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(byte);
  range.l_len = 1;
  range.l_pid = 0;  // the open-file locks ask for 0
  return range;
}

}  // namespace

int TryLockByte(TFile& file, std::uint64_t byte, bool exclusive) {
  struct flock range = ByteRange(byte, exclusive ? F_WRLCK : F_RDLCK);
  for (;;) {
    if (::fcntl(static_cast<int>(file.Native()), kSetLock, &range) == 0)
      return 0;
    if (errno == EINTR)
      continue;
    return errno == EAGAIN || errno == EACCES ? kLockBusy : errno;
  }
}

int IsByteLocked(TFile& file, std::uint64_t byte, bool& locked) {
  struct flock range = ByteRange(byte, F_WRLCK);
  if (::fcntl(static_cast<int>(file.Native()), kGetLock, &range) != 0)
    return errno;
  locked = range.l_type != F_UNLCK;
  return 0;
}

}  // namespace file_calls
