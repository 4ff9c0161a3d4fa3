/*
 * Makes a uniquely named folder for a test, deletes it afterwards, and reads and writes whole
 * files as raw bytes.
 */
#include "tests/support/temp_dir.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TTempDir::TTempDir() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    Dir = base / ("kestravo-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
    // False means the name already exists, so the loop tries another; other failures throw.
    if (std::filesystem::create_directory(Dir))
      return;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TTempDir::~TTempDir() {
  // With an error_code, a failed removal is not thrown out of the destructor, which would end the
  // program.
  std::error_code error;
  std::filesystem::remove_all(Dir, error);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
