// The text of a control's widget as code page 1252 (private to the platform
// layer): labels, buttons, edits, group boxes.
#pragma once

#include <string>
#include <string_view>

class QWidget;

std::string ControlText(const QWidget* control);
// Sets the text as it stands, without asking the edit's rules.
void SetControlText(QWidget* control, std::string_view text);
