// The Help menu of both windows: each item opens the help file at a topic, or
// at its contents.
#pragma once

#include <optional>

#include "platform/gui/response_table.h"

class TWindow;

struct THelpCommand {
  unsigned Id;
  unsigned Command;  // HELP_CONTEXT or HELP_INDEX
  unsigned long Data;
};

// The help request of menu command `id`, or nothing for other commands.
std::optional<THelpCommand> FindHelpCommand(unsigned id);

// Opens the program's help file at `context` for `window`.
void ShowHelpTopic(TWindow* window, unsigned long context);
// Opens the help file for a Help menu item; false for other commands.
bool RunHelpCommand(TWindow* window, unsigned id);

// The message-table row of Help menu item `id`, for any window.
TResponseEntry HelpRow(unsigned id);
