// The settings (INI) file functions with the Windows semantics the program
// relies on: "[section]" lines, "key=value" lines below them, sections and keys
// found regardless of ASCII case, and writes that change one line only.
//
// Sections, keys and values are bytes of code page 1252; paths are native.
// The file is read anew on every call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The value of `key` in `section` with surrounding blanks and one pair of
// enclosing quotes removed, or `defaultValue` (less trailing blanks) when the
// file, the section or the key is missing. At most `size` - 1 bytes, as a
// buffer of `size` bytes with its terminating zero would hold.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t size,
                                    const std::string& path);

// The leading signed decimal number of the value (blanks before it skipped;
// "12ab" reads 12, "ab" reads 0; beyond 32 bits it wraps, as Windows does), or
// `defaultValue` when the key is missing or its value is empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::string& path);

// Sets `key` in `section` to `value`: the key's line is replaced, or a new one
// added at the end of the section, or the section added at the end of the
// file; the file is created when missing. Every other line stays as it was.
// False when the file cannot be read or written, or when a name is empty or a
// text holds a line break.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);
