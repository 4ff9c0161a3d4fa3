// The file calls on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/core/file_calls.h"
#include "platform/core/file_fault.h"

namespace file_calls {

namespace {

int Fd(std::intptr_t handle) {
  return static_cast<int>(handle);
}

void Fill(const struct stat& st, TFileStatus& status) {
  status.Regular = S_ISREG(st.st_mode);
  status.Size = static_cast<std::uint64_t>(st.st_size);
  // The mask keeps the permission, set-id and sticky bits and drops the file type, which st_mode
  // also carries.
  status.Permissions = static_cast<unsigned>(st.st_mode & 07777);
  status.Device = static_cast<std::uint64_t>(st.st_dev);
  status.Inode = static_cast<std::uint64_t>(st.st_ino);
}

}  // namespace

int TFile::Open(const std::string& path, TMode mode) {
  // The old file is let go of before anything can fail, so after a failed Open the object is
  // closed rather than still on the previous file.
  Close();
  if (const int fault = InjectedFault(TCall::Open))
    return fault;
  // O_NONBLOCK keeps a FIFO from waiting for a writer; it is taken off once
  // the file is known to be a regular one.
  const int flags = (mode == TMode::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  const int fd = ::open(path.c_str(), flags);
  // A folder opened for writing fails right here with EISDIR; opened for reading it succeeds and
  // is turned away by the S_ISREG test below. Both ways give kNotRegularFile.
  if (fd < 0)
    return errno == EISDIR ? kNotRegularFile : errno;
  struct stat st {};
  // The descriptor is examined, not the path, so the file tested is the one that was opened even
  // if the name changes meanwhile. errno is kept before ::close can change it.
  const int statError = ::fstat(fd, &st) == 0 ? 0 : errno;
  if (statError || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return statError ? statError : kNotRegularFile;
  }
  const int statusFlags = ::fcntl(fd, F_GETFL);
  if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  // The object takes the descriptor only after the last check; until then each failing branch has
  // to close it itself.
  Handle = fd;
  return 0;
}

int TFile::CreateExclusive(const std::string& path, unsigned permissions) {
  Close();
  if (const int fault = InjectedFault(TCall::Open))
    return fault;
  // The process's umask may clear some of `permissions` here; SetPermissions sets the bits
  // exactly.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        static_cast<mode_t>(permissions));
  if (fd < 0)
    return errno;
  Handle = fd;
  return 0;
}

int TFile::ReadSomeAt(std::uint64_t offset, void* data, std::size_t size, std::size_t& got) const {
  got = 0;
  if (const int fault = InjectedFault(TCall::Read))
    return fault;
  auto* out = static_cast<char*>(data);
  while (got < size) {
    // pread takes the offset with the call and leaves the file position alone. It may return fewer
    // bytes than asked for, so the loop goes on from `got`: 100 bytes that come as 60 and 40 take
    // two rounds.
    const ssize_t n = ::pread(Fd(Handle), out + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // `got` still counts the bytes read before the error.
      return errno;
    }
    // The end of the file is a success with `got` below `size`, which ReadAt turns into
    // kShortRead.
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

int TFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (const int fault = InjectedFault(TCall::Write))
    return fault;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(Fd(Handle), bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // Earlier rounds may already have written part of the bytes, so a failure does not mean the
      // file is unchanged.
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int TFile::Sync() {
  if (const int fault = InjectedFault(TCall::Sync))
    return fault;
  // fdatasync also writes the size a grown file needs.
  return ::fdatasync(Fd(Handle)) == 0 ? 0 : errno;
}

int TFile::Status(TFileStatus& status) const {
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  struct stat st {};
  if (::fstat(Fd(Handle), &st) != 0)
    return errno;
  Fill(st, status);
  return 0;
}

int TFile::SetPermissions(unsigned permissions) {
  // Changing permissions has no kind of its own for the hook and is asked about as Stat.
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  return ::fchmod(Fd(Handle), static_cast<mode_t>(permissions)) == 0 ? 0 : errno;
}

int TFile::Close() {
  if (Handle == kNoHandle)
    return 0;
  const int fd = Fd(Handle);
  // The handle is forgotten before closing, so a second Close() or the destructor does nothing.
  // Closing the same number twice could hit a file opened in between.
  Handle = kNoHandle;
  // The descriptor is gone whatever close() says, so a fault still closes it.
  const int fault = InjectedFault(TCall::Close);
  // An interrupted close counts as done and is not repeated. An injected fault takes precedence
  // over what the system says.
  if (::close(fd) != 0 && errno != EINTR && !fault)
    return errno;
  return fault;
}

int PathStatus(const std::string& path, TFileStatus& status) {
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno;
  Fill(st, status);
  return 0;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (const int fault = InjectedFault(TCall::Rename))
    return fault;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RemoveFile(const std::string& path) {
  if (const int fault = InjectedFault(TCall::Remove))
    return fault;
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int SyncFolderOf(const std::string& path) {
  if (const int fault = InjectedFault(TCall::Sync))
    return fault;
  const std::size_t slash = path.find_last_of('/');
  // "logs/a.log" gives "logs", and "a.log" gives ".". "/a.log" needs its own case, as the text
  // before its slash is empty.
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return errno;
  // errno is kept before ::close can change it.
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder; their names are as durable as
  // they get.
  return error == EINVAL ? 0 : error;
}

int ResolveLinks(const std::string& path, std::string& resolved) {
  // Given a null buffer, realpath allocates the result with malloc, hence the free below. It fails
  // when the path names nothing, and `resolved` then keeps its value.
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real)
    return errno;
  resolved = real;
  std::free(real);
  return 0;
}

}  // namespace file_calls
