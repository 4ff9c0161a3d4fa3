// The system clipboard's text, as SetClipboardData with CF_TEXT gives it.
#pragma once

#include <string>
#include <string_view>

// Replaces the clipboard's content with the text (code page 1252).
void SetClipboardText(std::string_view text);
// The clipboard's text in code page 1252; characters the code page cannot
// hold become "?".
std::string GetClipboardText();
