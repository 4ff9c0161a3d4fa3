#include "log/atomic_replace.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/core/file_lock.h"

namespace {

using TCode = TStoreResult::TCode;

std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a file of a name nobody has, beside `target`.
int CreateBeside(const std::string& target, unsigned permissions, file_calls::TFile& file,
                 std::string& name) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    name = FolderPrefix(target) + "." + BaseName(target) + "." +
           std::to_string(random() % 1000000) + std::to_string(counter++) + ".tmp";
    error = file.CreateExclusive(name, permissions);
  }
  return error;
}

bool IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string head = "." + base + ".";
  const std::string tail = ".tmp";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  return std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveLeftTemporaries(const std::string& target) {
  const std::string folder = FolderPrefix(target).empty() ? "." : FolderPrefix(target);
  const std::string base = BaseName(target);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (IsTemporaryOf(name, base))
      file_calls::RemoveFile(FolderPrefix(target) + name);
  }
}

}  // namespace

TStoreResult ReplaceFile(const std::string& path, const std::function<void(TLogWriter&)>& write,
                         file_calls::TFile* locked) {
  std::string target = path;
  file_calls::TFileStatus existing;
  const int missing = file_calls::PathStatus(path, existing);
  if (missing && missing != ENOENT)
    return TStoreResult::FromFileCall(TCode::OpenFailed, path, missing);
  const bool exists = missing == 0;
  // A FIFO, device or folder under the name is never replaced.
  if (exists && !existing.Regular)
    return TStoreResult::FromFileCall(TCode::OpenFailed, path, file_calls::kNotRegularFile);
  if (exists) {
    if (const int error = file_calls::ResolveLinks(path, target))
      return TStoreResult::FromFileCall(TCode::OpenFailed, path, error);
  }

  // The file replaced may be a log with a writer of its own at work: wait for
  // it, so that what it was told it stored is not written to a file the
  // rename then drops. A file nobody may write has no writer.
  file_calls::TFile replaced;
  if (exists && !locked) {
    const int error = file_calls::OpenLockedForWriting(target, replaced);
    if (error && error != EACCES && error != EPERM)
      return TStoreResult::FromFileCall(TCode::OpenFailed, path, error);
  }
  if (locked)
    RemoveLeftTemporaries(target);
  file_calls::TFile file;
  std::string temporary;
  // A new file takes the folder's default bits; a replacement its own, set
  // once written.
  if (const int error = CreateBeside(target, exists ? 0600 : 0666, file, temporary))
    return TStoreResult::FromFileCall(TCode::OpenFailed, path, error);

  const auto fail = [&](TStoreResult result) {
    file.Close();
    file_calls::RemoveFile(temporary);
    return result;
  };
  const auto failedCall = [&](int error) {
    return fail(TStoreResult::FromFileCall(TCode::WriteFailed, path, error));
  };

  if (locked) {
    if (const int error = file_calls::LockNewFile(file))
      return failedCall(error);
  }
  TLogWriter writer(file, path);
  write(writer);
  if (TStoreResult written = writer.Finish(); !written.Ok())
    return fail(written);
  if (exists) {
    if (const int error = file.SetPermissions(existing.Permissions))
      return failedCall(error);
  }
  if (const int error = file.Sync())
    return failedCall(error);
  if (!locked) {
    if (const int error = file.Close())
      return failedCall(error);
  }
  if (const int error = file_calls::RenameFile(temporary, target))
    return failedCall(error);
  // The log is the new one now; a failed folder sync only says it might not
  // stay so through a power cut.
  const int synced = file_calls::SyncFolderOf(target);
  if (locked)
    *locked = std::move(file);
  // As for a log's own rewrite, a failed close of the file replaced is told.
  const int closed = replaced.Close();
  if (synced || closed)
    return TStoreResult::FromFileCall(TCode::WriteFailed, path, synced ? synced : closed);
  return TStoreResult::Success();
}
