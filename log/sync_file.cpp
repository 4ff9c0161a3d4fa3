#include "log/sync_file.h"

#include <cerrno>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

TStoreResult SyncFile(std::FILE* file, const std::string& path) {
  if (std::fflush(file) != 0)
    return TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, path, errno);
#if defined(_WIN32)
  const bool synced = _commit(_fileno(file)) == 0;
#else
  const bool synced = ::fsync(::fileno(file)) == 0;
#endif
  if (!synced)
    return TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, path, errno);
  return TStoreResult::Success();
}

TStoreResult SyncFolder(const std::string& folder) {
#if defined(_WIN32)
  // A rename with MOVEFILE_WRITE_THROUGH is durable by itself there.
  (void)folder;
  return TStoreResult::Success();
#else
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, folder, errno);
  const bool synced = ::fsync(fd) == 0;
  const int error_number = errno;
  ::close(fd);
  if (!synced)
    return TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, folder, error_number);
  return TStoreResult::Success();
#endif
}
