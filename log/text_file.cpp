/*
 * Fills a new file next to the target and renames it as the last step, so the target is not
 * touched until all bytes are written and the file is closed. A failure after the open leads to
 * the removal of the partial file.
 */
#include "log/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

using TCode = TStoreResult::TCode;

// A name beside `path` that no file has; "x" opens it only if it is new.
std::FILE* OpenUnique(const std::string& path, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + "." + std::to_string(random() % 1000000000) + ".partial";
    if (std::FILE* file = std::fopen(name.c_str(), "wbx"))
      return file;
    // Only a taken name is worth another try; a missing directory, say, would fail the same way
    // for every name.
    if (errno != EEXIST)
      return nullptr;
  }
  return nullptr;
}

}  // namespace

TStoreResult WriteWholeFile(const std::string& path, std::string_view text) {
  std::string partial;
  std::FILE* file = OpenUnique(path, partial);
  if (!file)
    return TStoreResult::FromErrno(TCode::OpenFailed, path, errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved now because fclose, which must run even after a failed write, may change errno.
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  TStoreResult result;
  if (!written || !closed)
    result = TStoreResult::FromErrno(TCode::WriteFailed, path, written ? errno : writeError);
  std::error_code error;
  if (result.Ok()) {
    std::filesystem::rename(partial, path, error);
    if (error)
      result = TStoreResult::Failure(TCode::WriteFailed, path, error.message());
  }
  if (!result.Ok())
    std::filesystem::remove(partial, error);
  return result;
}
