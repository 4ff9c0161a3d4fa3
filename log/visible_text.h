// Text of an entry made safe to show on a terminal or in a list: control
// bytes become visible marks instead of acting.
#pragma once

#include <string>
#include <string_view>

// Appends the code page 1252 `text` to `out`, each control byte replaced by a
// mark: ^@ to ^_ for the bytes 0 to 31, \x7f for DEL, and \x81, \x8d, \x8f,
// \x90, \x9d for the bytes the code page leaves to C1 controls.
void AppendVisible(std::string& out, std::string_view text);
