// The file calls through which the log store reads and writes, each giving
// back 0 or the reason it failed: the system's error number, or one of the
// reasons below. A test makes any call fail through SetFileFaultHook, so that
// every way a write can fail is tried without a broken disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace file_calls {

// Reasons beside the system's error numbers.
inline constexpr int kNotRegularFile = -1;  // a folder, FIFO or device
inline constexpr int kLockBusy = -2;        // another program holds the lock
inline constexpr int kShortRead = -3;       // the file ended before the bytes asked for

// The system's sentence for an error number, or ours for the reasons above.
std::string ErrorText(int error);

enum class TCall { Open, Read, Write, Sync, Rename, Remove, Close, Stat, Lock, Count };

// Asked before every call of the kind given; a non-zero answer fails the call
// with that reason, before anything is done. Tests only: the program installs
// none. Returns the hook it replaces.
using TFaultHook = std::function<int(TCall)>;
TFaultHook SetFaultHook(TFaultHook hook);

struct TFileStatus {
  bool Regular = false;
  std::uint64_t Size = 0;
  unsigned Permissions = 0;  // the mode bits a new file takes over
  // Which file this is, whatever names it.
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool SameFile(const TFileStatus& other) const {
    return Device == other.Device && Inode == other.Inode;
  }
};

// An open file. Closed when destroyed; Close() reports what closing found.
class TFile {
 public:
  enum class TMode { Read, ReadWrite };

  TFile() = default;
  ~TFile();
  TFile(TFile&& other) noexcept;
  TFile& operator=(TFile&& other) noexcept;
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // Opens an existing regular file. Never blocks, whatever the path names: a
  // FIFO, device or folder gives kNotRegularFile.
  int Open(const std::string& path, TMode mode);
  // Creates `path` for reading and writing; fails with EEXIST when anything
  // of that name exists, and never follows a link.
  int CreateExclusive(const std::string& path, unsigned permissions);

  bool IsOpen() const;

  // Reads exactly `size` bytes at `offset`; kShortRead when the file ends first.
  int ReadAt(std::uint64_t offset, void* data, std::size_t size) const;
  // Reads up to `size` bytes at `offset`; `got` says how many came.
  int ReadSomeAt(std::uint64_t offset, void* data, std::size_t size, std::size_t& got) const;
  // Writes all of `bytes` at `offset`, or fails.
  int WriteAt(std::uint64_t offset, std::string_view bytes);
  // Makes what was written durable: data and the size it needs.
  int Sync();
  int Status(TFileStatus& status) const;
  int SetPermissions(unsigned permissions);
  int Close();

  // The system's handle, for the lock calls.
  std::intptr_t Native() const { return Handle; }

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::intptr_t Handle = kNoHandle;
};

// The status of what `path` names, links followed.
int PathStatus(const std::string& path, TFileStatus& status);
// Replaces `to` with `from` in one step; the folder must be synced after it.
int RenameFile(const std::string& from, const std::string& to);
int RemoveFile(const std::string& path);
// Makes the names in the folder that holds `path` durable.
int SyncFolderOf(const std::string& path);
// `path` with every symbolic link resolved, so that a replacement goes to the
// file a link points to and the link stays. `path` itself when it is no link.
int ResolveLinks(const std::string& path, std::string& resolved);

}  // namespace file_calls
