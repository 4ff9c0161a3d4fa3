// When each command of the main window is available: one row per command,
// read by one enabler.
#pragma once

#include <optional>
#include <string_view>

#include "log/log_options.h"

struct TCommandRule {
  unsigned Id;
  bool (*Available)(const TLogOptions& options);
};

// The rule of command `id`, or nothing for commands that are always available.
const TCommandRule* FindMainCommandRule(unsigned id);

// The text of the Start/Stop menu item in the current state.
std::string_view StartStopMenuText(const TLogOptions& options);
