// Alt+F6 goes from a window of the program to the next one, as in Windows and
// GNOME: from an owned window such as the list window back to its owner, and
// from the owner on to the windows it owns (private to the platform layer).
#pragma once

class QKeyEvent;
class QWidget;

bool IsWindowSwitchKey(const QKeyEvent& event);

// Activates the next visible frame window after the one of `from`; false when
// there is none.
bool SwitchToNextWindow(const QWidget& from);
