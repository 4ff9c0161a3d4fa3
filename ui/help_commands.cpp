/*
 * Maps Help menu commands to WinHelp requests. RunHelpCommand looks the id up in a fixed table
 * and, if it is there, opens the help file with that row's command and data; HelpRow wraps the
 * same call for a window's response table.
 */
#include "ui/help_commands.h"

#include "app/program_globals.h"
#include "platform/gui/win_help.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"

namespace {

constexpr THelpCommand kHelpCommands[] = {
    {IDM_HELP_CONTENTS, HELP_INDEX, 0},
    {IDM_HELP_HOW_TOS, HELP_CONTEXT, kHelpHowTos},
    {IDM_HELP_WINDOWS, HELP_CONTEXT, kHelpWindows},
    {IDM_HELP_DIALOG_BOXES, HELP_CONTEXT, kHelpDialogBoxes},
    {IDM_HELP_MENUS, HELP_CONTEXT, kHelpMenus},
};

}  // namespace

std::optional<THelpCommand> FindHelpCommand(unsigned id) {
  for (const THelpCommand& help : kHelpCommands) {
    if (help.Id == id)
      return help;
  }
  return std::nullopt;
}

void ShowHelpTopic(TWindow* window, unsigned long context) {
  WinHelp(window, HelpPath, HELP_CONTEXT, context);
}

bool RunHelpCommand(TWindow* window, unsigned id) {
  const std::optional<THelpCommand> help = FindHelpCommand(id);
  if (!help)
    return false;
  WinHelp(window, HelpPath, help->Command, help->Data);
  return true;
}

TResponseEntry HelpRow(unsigned id) {
  // The id is captured by value, so the row still works after HelpRow has returned.
  return {TResponseEntry::TKind::Command, id, 0, [id](TWindow& window, WPARAM, LPARAM) {
            RunHelpCommand(&window, id);
            return LRESULT{0};
          }};
}
