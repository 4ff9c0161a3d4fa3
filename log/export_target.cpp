#include "log/export_target.h"

#include <cerrno>
#include <filesystem>

#include "log/sync_file.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using TCode = TStoreResult::TCode;
namespace fs = std::filesystem;

#if !defined(_WIN32)
std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}
#endif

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
#if !defined(_WIN32)
  // Devices and folders are not told apart on Windows: everything there is
  // replaced.
  struct stat targetStatus {};
  const bool exists = ::stat(Target.c_str(), &targetStatus) == 0;
  if (exists && S_ISDIR(targetStatus.st_mode)) {
    Error = TStoreResult::Failure(TCode::OpenFailed, Path, "it is a folder");
    return;
  }
  if (exists && !S_ISREG(targetStatus.st_mode)) {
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
  if (exists && (targetStatus.st_uid != ::geteuid() || targetStatus.st_gid != ::getegid())) {
    OtherOwner = true;
    OwnerUser = targetStatus.st_uid;
    OwnerGroup = targetStatus.st_gid;
  }
  if (exists && ::access(FolderOf(Target).c_str(), W_OK) != 0 &&
      ::access(Target.c_str(), W_OK) == 0) {
    // The folder takes no new file; the file itself may still be written.
    Kind = TKind::InPlace;
    Out = std::fopen(Target.c_str(), "wb");
    if (!Out)
      Error = TStoreResult::FromErrno(TCode::OpenFailed, Path, errno);
  }
#endif
}

void TExportTarget::KeepOwner() const {
#if !defined(_WIN32)
  if (OtherOwner) {
    [[maybe_unused]] const int ignored = ::chown(Target.c_str(), OwnerUser, OwnerGroup);
  }
#endif
}

TExportTarget::~TExportTarget() {
  Abandon();
}

TStoreResult TExportTarget::Failed(int errorNumber) {
  Abandon();
  return TStoreResult::FromErrno(TCode::WriteFailed, Path, errorNumber);
}

void TExportTarget::Abandon() {
  if (Out && Kind != TKind::Standard)
    std::fclose(Out);
  Out = nullptr;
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
  return TStoreResult::Success();
}
