// The file calls on Windows. Paths are UTF-8 and go to the wide functions.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/core/file_calls.h"
#include "platform/core/file_fault.h"

namespace file_calls {

namespace {

HANDLE H(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

std::wstring Wide(const std::string& utf8) {
  // The first call only measures and the second converts. As the length is passed explicitly, no
  // terminator is counted: "é.log" is 6 bytes and gives 5 wide characters. With flags 0, malformed
  // UTF-8 is replaced rather than refused.
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Narrow(const std::wstring& wide) {
  // Measures and then converts, as Wide does. The last two arguments have to be null for CP_UTF8.
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

// Translates the system's error into the errno numbers that ErrorText and the callers expect. It
// has to run before another system call replaces the thread's last error. Several system codes
// share one number, and those not listed become EIO.
int LastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    default:
      return EIO;
  }
}

int Fill(HANDLE handle, TFileStatus& status) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info))
    return LastError();
  // The type test keeps out pipes and consoles, the attribute test folders.
  status.Regular =
      GetFileType(handle) == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
  // high half of 1 and a low half of 0 make 4294967296 bytes.
  status.Size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  // Windows has just the read-only attribute to offer here, so the mode is one of two values;
  // CreateExclusive and SetPermissions translate back by the owner's write bit, 0200.
  status.Permissions = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  // The volume's serial number and the file index together play the part of device and inode in
  // SameFile.
  status.Device = info.dwVolumeSerialNumber;
  status.Inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return 0;
}

// Lets other handles read, write, rename and delete the file while it is open. Without
// FILE_SHARE_DELETE, an open handle would keep RenameFile from replacing the file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

int TFile::Open(const std::string& path, TMode mode) {
  Close();
  if (const int fault = InjectedFault(TCall::Open))
    return fault;
  const DWORD access = mode == TMode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  HANDLE handle = CreateFileW(Wide(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return LastError();
  TFileStatus status;
  // Fill has taken its error code before CloseHandle runs, so closing cannot change the reason
  // given back.
  if (const int error = Fill(handle, status); error || !status.Regular) {
    CloseHandle(handle);
    return error ? error : kNotRegularFile;
  }
  Handle = reinterpret_cast<std::intptr_t>(handle);
  return 0;
}

int TFile::CreateExclusive(const std::string& path, unsigned permissions) {
  Close();
  if (const int fault = InjectedFault(TCall::Open))
    return fault;
  // Mode 0644 has the owner's write bit and gives a normal file, 0444 a read-only one. The
  // attribute binds later opens; the handle created here can still write.
  const DWORD attributes = (permissions & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
  // CREATE_NEW fails when the name exists, which LastError reports as EEXIST.
  HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                              CREATE_NEW, attributes, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return LastError();
  Handle = reinterpret_cast<std::intptr_t>(handle);
  return 0;
}

int TFile::ReadSomeAt(std::uint64_t offset, void* data, std::size_t size, std::size_t& got) const {
  got = 0;
  if (const int fault = InjectedFault(TCall::Read))
    return fault;
  auto* out = static_cast<char*>(data);
  while (got < size) {
    // On a handle opened without FILE_FLAG_OVERLAPPED this only carries the offset, in two halves,
    // and the call still waits. Offset 5 GiB, 0x140000000, becomes OffsetHigh 1 and Offset
    // 0x40000000.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + got);
    at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
    // A DWORD cannot hold every size_t, so one call moves at most 1 GiB: 2.5 GiB take at least
    // three rounds.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - got, 1 << 30));
    DWORD n = 0;
    if (!ReadFile(H(Handle), out + got, chunk, &n, &at))
      return GetLastError() == ERROR_HANDLE_EOF ? 0 : LastError();
    if (n == 0)
      break;
    got += n;
  }
  return 0;
}

int TFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (const int fault = InjectedFault(TCall::Write))
    return fault;
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + done);
    at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
    DWORD n = 0;
    if (!WriteFile(H(Handle), bytes.data() + done, chunk, &n, &at))
      return LastError();
    done += n;
  }
  return 0;
}

int TFile::Sync() {
  if (const int fault = InjectedFault(TCall::Sync))
    return fault;
  // Flushing needs a handle with write access, so a file opened with TMode::Read fails here.
  return FlushFileBuffers(H(Handle)) ? 0 : LastError();
}

int TFile::Status(TFileStatus& status) const {
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  return Fill(H(Handle), status);
}

int TFile::SetPermissions(unsigned permissions) {
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  FILE_BASIC_INFO info{};
  // The record also holds the file's times, and setting it writes them together with the
  // attributes, so the present values are read first and only the attribute is changed.
  if (!GetFileInformationByHandleEx(H(Handle), FileBasicInfo, &info, sizeof info))
    return LastError();
  if (permissions & 0200) {
    info.FileAttributes &= ~FILE_ATTRIBUTE_READONLY;
  } else {
    info.FileAttributes |= FILE_ATTRIBUTE_READONLY;
  }
  // The system takes 0 as "leave the attributes alone". A file whose only attribute was read-only
  // would reach 0 above and stay read-only; FILE_ATTRIBUTE_NORMAL stands for no attributes.
  if (info.FileAttributes == 0)
    info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(H(Handle), FileBasicInfo, &info, sizeof info) ? 0 : LastError();
}

int TFile::Close() {
  if (Handle == kNoHandle)
    return 0;
  HANDLE handle = H(Handle);
  // Forgotten first, so that a later Close() or the destructor cannot close the same handle again.
  Handle = kNoHandle;
  const int fault = InjectedFault(TCall::Close);
  // The handle is closed even when the hook asks for a fault, and the fault then takes precedence
  // over the system's error.
  if (!CloseHandle(handle) && !fault)
    return LastError();
  return fault;
}

int PathStatus(const std::string& path, TFileStatus& status) {
  if (const int fault = InjectedFault(TCall::Stat))
    return fault;
  // Access 0 asks only for information, not for the contents. FILE_FLAG_BACKUP_SEMANTICS is what
  // lets a folder be opened, so it gets a status with Regular false.
  HANDLE handle = CreateFileW(Wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return LastError();
  const int error = Fill(handle, status);
  CloseHandle(handle);
  return error;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (const int fault = InjectedFault(TCall::Rename))
    return fault;
  // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails instead of turning into a copy,
  // which would not be one step.
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : LastError();
}

int RemoveFile(const std::string& path) {
  if (const int fault = InjectedFault(TCall::Remove))
    return fault;
  // A file with the read-only attribute is not deleted and gives EACCES.
  return DeleteFileW(Wide(path).c_str()) ? 0 : LastError();
}

int SyncFolderOf(const std::string&) {
  // MOVEFILE_WRITE_THROUGH has made the rename durable; a folder cannot be
  // flushed on its own here.
  return InjectedFault(TCall::Sync);
}

int ResolveLinks(const std::string& path, std::string& resolved) {
  HANDLE handle = CreateFileW(Wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return LastError();
  std::vector<wchar_t> buffer(MAX_PATH);
  DWORD n = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                      FILE_NAME_NORMALIZED);
  // On success the call returns the length without the terminator; when the buffer is too small,
  // the size needed with it. A name of 300 characters returns 301, which is at least the 260 of
  // MAX_PATH, and the second call then returns 300.
  if (n >= buffer.size()) {
    buffer.resize(n + 1);
    n = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                  FILE_NAME_NORMALIZED);
  }
  // 0 means that the last call made failed. The reason is taken before CloseHandle can replace it,
  // and `resolved` is left alone.
  const int error = n == 0 ? LastError() : 0;
  CloseHandle(handle);
  if (!error)
    resolved = Narrow(std::wstring(buffer.data(), n));
  return error;
}

}  // namespace file_calls
