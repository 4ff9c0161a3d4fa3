// Drives the main window in tests: commands as the menu sends them, and what
// the command enablers say.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/command_enabler.h"
#include "platform/gui/window_messages.h"
#include "ui/main_window.h"

// What an enabler was told.
class TEnablerProbe : public TCommandEnabler {
 public:
  using TCommandEnabler::TCommandEnabler;
  const std::string& GetText() const { return Text; }
};

inline void SendCommand(TWindow& window, unsigned id) {
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

inline TEnablerProbe AskEnabler(TWindow& window, unsigned id) {
  TEnablerProbe probe(id);
  window.EvCommandEnable(probe);
  return probe;
}

// A main window made and shown as the program makes it at start-up.
inline std::unique_ptr<TMainWindow> StartMainWindow() {
  auto window = std::make_unique<TMainWindow>();
  window->Create();
  window->ShowWindow(SW_SHOW);
  return window;
}
