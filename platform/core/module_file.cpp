/*
 * Asks the operating system for the running executable's path, with one branch per platform, and
 * reports a failed lookup as an empty string.
 */
#include "platform/core/module_file.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>

#include <vector>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <vector>
#endif

std::string GetModuleFileName() {
  std::error_code error;
#if defined(__linux__)
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
#elif defined(__APPLE__)
  uint32_t size = 0;
  // Without a buffer this call only stores the needed size; the second call fills the buffer.
  _NSGetExecutablePath(nullptr, &size);
  std::vector<char> buffer(size + 1);
  if (_NSGetExecutablePath(buffer.data(), &size) != 0)
    return {};
  std::filesystem::path path = std::filesystem::canonical(buffer.data(), error);
  return error ? std::string() : path.string();
#elif defined(_WIN32)
  std::vector<wchar_t> buffer(MAX_PATH);
  while (true) {
    DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0)
      return {};
    // A cut path returns a length equal to the buffer size, so only a smaller length proves the
    // path is whole.
    if (length < buffer.size()) {
      return std::filesystem::path(std::wstring(buffer.data(), length)).u8string();
    }
    buffer.resize(buffer.size() * 2);
  }
#else
  return {};
#endif
}
