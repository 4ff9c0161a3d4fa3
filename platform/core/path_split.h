// Splitting a path into drive, directory, file name and extension, as the
// C run-time's _splitpath does on Windows. On POSIX systems there is no drive,
// only "/" separates, and a name that starts with a dot (".profile") has no
// extension.
#pragma once

#include <string>
#include <string_view>

enum class TPathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr TPathStyle kNativePathStyle = TPathStyle::Windows;
#else
inline constexpr TPathStyle kNativePathStyle = TPathStyle::Posix;
#endif

struct TPathParts {
  std::string Drive;  // "C:" or empty
  std::string Dir;    // up to and including the last separator, or empty
  std::string Name;   // the file name without its extension
  std::string Ext;    // from the last dot of the file name, dot included, or empty
};

// Drive + Dir + Name + Ext gives the path back.
TPathParts SplitPath(std::string_view path, TPathStyle style = kNativePathStyle);
