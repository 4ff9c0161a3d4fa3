#include "log/export_target.h"

#include <cerrno>
#include <filesystem>

#include "log/sync_file.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using TCode = TStoreResult::TCode;
namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// `path` with every symbolic link of its last part followed (at most 40, as
// the system does); a link to a missing file gives that file.
std::string FollowLinks(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
    const fs::path next = fs::read_symlink(target, error);
    if (error)
      break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

}  // namespace

TExportTarget::TExportTarget(const std::string& path) : Path(path) {
  if (path == "-") {
    Kind = TKind::Standard;
    Out = stdout;
    return;
  }
  Target = FollowLinks(path);
#if defined(_WIN32)
  // Devices are not told apart here; a new file of a unique name replaces
  // the target once complete.
  Kind = TKind::Replacing;
  for (int attempt = 0; attempt < 100 && !Out; ++attempt) {
    Temporary =
        Target + ".tmp" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
    Out = std::fopen(Temporary.c_str(), "wbx");
    if (!Out && errno != EEXIST)
      break;
  }
  if (!Out)
    Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
#else
  struct stat target_status {};
  const bool exists = ::stat(Target.c_str(), &target_status) == 0;
  if (exists && S_ISDIR(target_status.st_mode)) {
    Error = TStoreResult::Failure(TCode::OpenFailed, Path, "it is a folder");
    return;
  }
  if (exists && !S_ISREG(target_status.st_mode)) {
    // Without O_NONBLOCK the open of a FIFO would wait for a reader.
    const int fd = ::open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      Error = errno == ENXIO
                  ? TStoreResult::Failure(TCode::OpenFailed, Path, "no program reads from it")
                  : TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
      return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Kind = TKind::Direct;
    Out = ::fdopen(fd, "wb");
    if (!Out) {
      Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
      ::close(fd);
    }
    return;
  }

  const std::string name = fs::path(Target).filename().string();
  std::string pattern = FolderOf(Target) + "/." + name + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    const int error_number = errno;
    if (exists && (error_number == EACCES || error_number == EPERM || error_number == EROFS)) {
      // The folder takes no new file; the file itself may still be written.
      Kind = TKind::InPlace;
      Out = std::fopen(Target.c_str(), "wb");
      if (!Out)
        Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
      return;
    }
    Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, error_number);
    return;
  }
  Kind = TKind::Replacing;
  Temporary = pattern;
  // The new file gets the bits and owner of the one it replaces, or what a
  // newly created file gets.
  if (exists) {
    ::fchmod(fd, target_status.st_mode & 07777);
    if (target_status.st_uid != ::geteuid() || target_status.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, target_status.st_uid, target_status.st_gid);
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  Out = ::fdopen(fd, "wb");
  if (!Out) {
    Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
    ::close(fd);
    ::unlink(Temporary.c_str());
    Temporary.clear();
  }
#endif
}

TExportTarget::~TExportTarget() {
  Abandon();
}

TStoreResult TExportTarget::Failed(int error_number) {
  Abandon();
  return TStoreResult::FromErrno(TCode::WriteFailed, Path, error_number);
}

void TExportTarget::Abandon() {
  if (Out && Kind != TKind::Standard)
    std::fclose(Out);
  Out = nullptr;
  if (!Temporary.empty())
    std::remove(Temporary.c_str());
  Temporary.clear();
}

TStoreResult TExportTarget::Explain(TStoreResult failure) const {
  if (Kind != TKind::InPlace || failure.Ok())
    return failure;
  return TStoreResult::Failure(failure.GetCode(), failure.File(),
                               failure.Detail() +
                                   "; its folder takes no new file, so the file itself was "
                                   "written and is incomplete");
}

TStoreResult TExportTarget::Commit() {
  if (!Out)
    return Error.Ok() ? TStoreResult::Failure(TCode::WriteFailed, Path) : Error;
  if (Kind == TKind::Standard) {
    Out = nullptr;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
      return TStoreResult::FromErrno(TCode::WriteFailed, "standard output", errno);
    return TStoreResult::Success();
  }
  if (Kind == TKind::Direct) {
    // A device or FIFO holds nothing to sync; what counts is that it took
    // every byte.
    if (std::fflush(Out) != 0)
      return Failed(errno);
  } else {
    const TStoreResult synced = SyncFile(Out, Path);
    if (!synced.Ok()) {
      Abandon();
      return Explain(synced);
    }
  }
  std::FILE* file = Out;
  Out = nullptr;
  if (std::fclose(file) != 0)
    return Explain(Failed(errno));
  if (Kind != TKind::Replacing)
    return TStoreResult::Success();
#if defined(_WIN32)
  if (!MoveFileExA(Temporary.c_str(), Target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Failed(EIO);
  }
#else
  if (::rename(Temporary.c_str(), Target.c_str()) != 0)
    return Failed(errno);
#endif
  Temporary.clear();
  const TStoreResult synced = SyncFolder(FolderOf(Target));
  if (!synced.Ok())
    return TStoreResult::Failure(TCode::WriteFailed, Path, synced.Detail());
  return TStoreResult::Success();
}
