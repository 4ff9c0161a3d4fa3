/*
 * Keeps the files a fuzz target writes its inputs to. FilePath notes each path in a list that an
 * exit handler walks to delete the files, and WriteBytes refills one before it is read.
 */
#include "fuzz/fuzz_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "platform/core/message_box.h"

namespace fuzz {

namespace {

// Never destroyed, so that it outlives the handler that removes its files.
std::vector<std::string>& Made() {
  static auto* paths = new std::vector<std::string>;
  return *paths;
}

void RemoveMade() {
  std::error_code error;
  for (const std::string& path : Made())
    std::filesystem::remove(path, error);
}

}  // namespace

const std::string& FilePath(std::string_view name) {
  static const bool quiet = [] {
    SetMessageBoxHandler([](HWND, std::string_view, std::string_view, unsigned type) {
      return DefaultMessageBoxAnswer(type);
    });
    std::atexit(RemoveMade);
    return true;
  }();
  (void)quiet;
  const std::filesystem::path folder =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  // The process id keeps targets running side by side out of each other's files.
  Made().push_back(
      (folder / ("kestravo-fuzz-" + std::to_string(::getpid()) + "-" + std::string(name) + ".kvo"))
          .string());
  // The reference points into the list, so it holds only until a further call adds a path.
  return Made().back();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // The close is checked too, as buffered bytes may fail to reach the file only then.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
      std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
}

}  // namespace fuzz
