/*
 * Passes what a command handler says about a menu item to the base enabler, which remembers it,
 * and to the Qt action.
 */
#include "platform/gui/action_enabler.h"

#include <QAction>

#include "platform/gui/qt_text.h"

void TActionEnabler::Enable(bool enable) {
  TCommandEnabler::Enable(enable);
  Action.setEnabled(enable);
}

void TActionEnabler::SetText(std::string_view text) {
  TCommandEnabler::SetText(text);
  // For the tray "Open\tCtrl+O" becomes "Open"; without a tab the text stays whole.
  Action.setText(QtText(Menu == TMenu::Tray ? text.substr(0, text.find('\t')) : text));
}

void TActionEnabler::SetCheck(int state) {
  TCommandEnabler::SetCheck(state);
  if (Menu == TMenu::Tray)
    return;
  Action.setCheckable(true);
  Action.setChecked(state == BF_CHECKED);
}
