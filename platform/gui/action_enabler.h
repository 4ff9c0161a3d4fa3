// The command enabler of a menu item that Qt holds as an action: what the
// window's handler says goes straight to the action.
#pragma once

#include <string_view>

#include "platform/gui/command_enabler.h"

class QAction;

class TActionEnabler : public TCommandEnabler {
 public:
  // The menu bar's items show the shortcut column and a check; the tray's
  // menu is the desktop's, where no accelerator acts, and shows neither.
  enum class TMenu { Bar, Tray };

  TActionEnabler(QAction& action, unsigned id, TMenu menu)
      : TCommandEnabler(id), Action(action), Menu(menu) {}

  void Enable(bool enable) override;
  void SetText(std::string_view text) override;
  void SetCheck(int state) override;

 private:
  QAction& Action;
  TMenu Menu;
};
