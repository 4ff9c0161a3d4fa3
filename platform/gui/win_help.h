// WinHelp: shows the program's help file in a help window of our own. The
// help file is HTML with one anchor per context number (<a name="1003">).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/message_box.h"  // HWND

inline constexpr unsigned HELP_CONTEXT = 0x0001;  // the topic of context number `data`
inline constexpr unsigned HELP_INDEX = 0x0003;    // the contents; `data` is 0

struct THelpRequest {
  HWND Window = nullptr;  // the window that asks
  std::string HelpFile;   // native path
  unsigned Command = 0;
  unsigned long Data = 0;
};

// Opens the help window (one for the program, reused) on `helpFile` at the
// topic asked for, or at the contents; a topic the file lacks shows the
// contents. A missing file gives a message box (caption "Help") naming it.
// False when nothing was shown.
bool WinHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data);

// The last request WinHelp received, whoever carried it out.
std::optional<THelpRequest> LastHelpRequest();

// Test seam: who carries out the requests; an empty viewer restores the help
// window. Returns the viewer it replaces.
using THelpViewer = std::function<bool(const THelpRequest&)>;
THelpViewer SetHelpViewer(THelpViewer viewer);

// A viewer that only succeeds, for tests that check LastHelpRequest without
// a window opening.
THelpViewer RecordingHelpViewer();
