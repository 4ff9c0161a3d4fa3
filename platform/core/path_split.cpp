/*
 * Cuts the path from the left, drive first and then directory, and divides the rest at its last
 * dot, so each character lands in exactly one part.
 */
#include "platform/core/path_split.h"

#include <cctype>

TPathParts SplitPath(std::string_view path, TPathStyle style) {
  TPathParts parts;
  const bool windows = style == TPathStyle::Windows;
  if (windows && path.size() >= 2 && path[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(path[0]))) {
    parts.Drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  const std::size_t separator = path.find_last_of(windows ? "\\/" : "/");
  if (separator != std::string_view::npos) {
    parts.Dir = path.substr(0, separator + 1);
    path.remove_prefix(separator + 1);
  }
  // Only the file name is left here, so "a.b/c" has no extension and "x.tar.gz" gives ".gz".
  std::size_t dot = path.rfind('.');
  // "." and ".." are names; on POSIX so is every name that starts with a dot.
  if (path == "." || path == ".." || (!windows && dot == 0))
    dot = std::string_view::npos;
  if (dot != std::string_view::npos) {
    parts.Ext = path.substr(dot);
    path = path.substr(0, dot);
  }
  parts.Name = path;
  return parts;
}
