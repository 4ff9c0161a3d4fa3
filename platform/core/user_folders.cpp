/*
 * Works out per-user folders from environment variables, expands such references in paths typed by
 * the user, and asks the system whether a folder can be written to. The variables are read on each
 * call, so a change to the environment takes effect at once.
 */
#include "platform/core/user_folders.h"

#include <cctype>
#include <cstdlib>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// An unset variable and an empty one look the same to callers.
std::string Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsSeparator(char c) {
#if defined(_WIN32)
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

bool IsAbsolute(const std::string& path) {
#if defined(_WIN32)
  return path.size() > 2 && path[1] == ':' && IsSeparator(path[2]);
#else
  return !path.empty() && path[0] == '/';
#endif
}

}  // namespace

std::string HomeFolder() {
#if defined(_WIN32)
  return Environment("USERPROFILE");
#else
  return Environment("HOME");
#endif
}

std::string UserConfigFolder() {
#if defined(_WIN32)
  return Environment("APPDATA");
#else
  const std::string configured = Environment("XDG_CONFIG_HOME");
  // A relative setting is ignored, since its meaning would change with the working directory.
  if (IsAbsolute(configured))
    return configured;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.config";
#endif
}

std::string ExpandUserPath(std::string_view text) {
  std::string expanded;
  std::size_t i = 0;
  // "~name" is not expanded; only a "~" that stands for the whole first path component is.
  if (!text.empty() && text[0] == '~' && (text.size() == 1 || IsSeparator(text[1]))) {
    const std::string home = HomeFolder();
    expanded = home.empty() ? "~" : home;
    i = 1;
  }
  while (i < text.size()) {
    if (text[i] != '$') {
      expanded.push_back(text[i++]);
      continue;
    }
    const bool braced = i + 1 < text.size() && text[i + 1] == '{';
    std::size_t begin = i + (braced ? 2 : 1);
    std::size_t end = begin;
    while (end < text.size() && IsNameCharacter(text[end]))
      ++end;
    // For "${HOME" without its brace, closed is false, no lookup is made and the text is copied as
    // written. A lone "$" has an empty name and is copied too.
    const bool closed = !braced || (end < text.size() && text[end] == '}');
    const std::string name(text.substr(begin, end - begin));
    const char* value = name.empty() || !closed ? nullptr : std::getenv(name.c_str());
    const std::size_t next = end + (braced && closed ? 1 : 0);
    // The value is added as it is; a "$" inside it is not expanded again.
    if (value)
      expanded += value;
    else
      expanded.append(text.substr(i, next - i));
    i = next;
  }
  return expanded;
}

bool IsWritableFolder(const std::string& folder) {
#if defined(_WIN32)
  return _access(folder.c_str(), 2) == 0;
#else
  // Creating a file needs search permission on the folder as well as write permission.
  return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}
