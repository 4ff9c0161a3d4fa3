/*
 * Carries texts between the UTF-8 of the terminal and the code page 1252 of the log. Only the way
 * into the log can be refused here, and a refusal ends the command with the reason.
 */
#include "cli/log_text.h"

#include <cstdio>

#include "cli/cli_error.h"
#include "platform/core/code_page_1252.h"

namespace cli {

namespace {

// The UTF-8 bytes of the one character at code point index `index`.
std::string CharacterAt(std::string_view utf8, std::size_t index) {
  std::size_t pos = 0;
  // Bytes of the form 10xxxxxx continue a character, so only the others are counted. In "aé€"
  // index 2 stops at byte 3, and the loop below extends the end to 6. An index past the last
  // character gives an empty string.
  for (std::size_t seen = 0; pos < utf8.size(); ++pos) {
    if ((static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80 && seen++ == index)
      break;
  }
  std::size_t end = pos + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
    ++end;
  return std::string(utf8.substr(pos, end - pos));
}

}  // namespace

std::string ToLogText(std::string_view utf8, std::string_view what) {
  TCp1252Conversion converted = Utf8ToCp1252(utf8);
  if (converted.Ok)
    return std::move(converted.Bytes);
  // Zero stands for bytes that are not UTF-8, where there is no character to name.
  if (converted.Offending == 0)
    Fail(std::string(what) + " is not valid UTF-8.");
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(converted.Offending));
  Fail(std::string(what) + " holds the character \"" + CharacterAt(utf8, converted.OffendingIndex) +
       "\" (" + code + "), which code page 1252 cannot hold.");
}

std::string ToTerminalText(std::string_view cp1252) {
  return Cp1252ToUtf8(cp1252);
}

void AppendTerminalText(std::string& out, std::string_view cp1252) {
  AppendCp1252AsUtf8(out, cp1252);
}

void MakeTerminalText(std::string& text, std::size_t from) {
  MakeCp1252TailUtf8(text, from);
}

std::string WithStoredLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\nb\r\nc" becomes "a\r\nb\r\nc"; a second pass would change nothing. A lone carriage
    // return stays as it is.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace cli
