// The tool reads and prints UTF-8; a log holds code page 1252.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The code page 1252 bytes of `utf8`. Fails naming the first character the
// code page cannot hold; `what` names the argument ("The activity").
std::string ToLogText(std::string_view utf8, std::string_view what);

// A text of the log, for the terminal.
std::string ToTerminalText(std::string_view cp1252);
// The same, appended to `out`.
void AppendTerminalText(std::string& out, std::string_view cp1252);
// The same for the bytes of `text` from `from` on, where they stand.
void MakeTerminalText(std::string& text, std::size_t from);

// Lines of a stored activity are separated by CR LF: every line feed that is
// not already preceded by a carriage return gains one.
std::string WithStoredLineBreaks(std::string_view text);

}  // namespace cli
