// Conversion between Windows code page 1252, the byte form of every text in a
// log, and UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a byte of code page 1252. The five bytes the code
// page leaves unassigned map to the C1 controls of the same value, as Windows does.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The byte for a code point, or nothing when code page 1252 cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view bytes);
// Appends the UTF-8 form of `bytes` to `out`.
void AppendCp1252AsUtf8(std::string& out, std::string_view bytes);
// Converts the bytes of `text` from `from` on to UTF-8 where they stand.
void MakeCp1252TailUtf8(std::string& text, std::size_t from);

// Where the first byte of `bytes` from `from` on above 0x7F is, or its size;
// the same in both encodings up to there.
std::size_t AsciiPrefixEnd(std::string_view bytes, std::size_t from = 0);

struct TCp1252Conversion {
  std::string Bytes;  // the converted text, when Ok
  bool Ok = true;
  // When not Ok: the first character that cannot be held (or 0 for malformed
  // UTF-8) and its position in code points.
  char32_t Offending = 0;
  std::size_t OffendingIndex = 0;
};

TCp1252Conversion Utf8ToCp1252(std::string_view utf8);
