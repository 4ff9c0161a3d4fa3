// What an edit offers beyond the Win32 control (private to the platform
// layer): earlier texts completed as the user types, and the bytes the text
// may still grow by, shown under the edit.
#pragma once

#include <string>
#include <vector>

class QWidget;

// Offers the texts (code page 1252, lines separated by CR LF) whose start is
// what the edit holds before its cursor, letters in either case, in the
// order given. Choosing one replaces the edit's text.
void AttachCompletions(QWidget& edit, const std::vector<std::string>& texts);

// A line under the edit, "N bytes left", kept up to date as the text changes.
void AttachBytesLeft(QWidget& edit);

// The text of that line, for tests: empty when the edit has none.
std::string BytesLeftText(const QWidget& edit);
// The completions shown at the moment (code page 1252), in order; empty when
// none are offered.
std::vector<std::string> ShownCompletions(const QWidget& edit);
