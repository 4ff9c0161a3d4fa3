/*
 * Empties the stdio buffer before the system sync, which covers only bytes the system already has.
 * Either step failing gives WriteFailed with the reason from errno, and the file stays open.
 */
#include "log/sync_file.h"

#include <cerrno>

#if defined(_WIN32)
#include <io.h>
#else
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
