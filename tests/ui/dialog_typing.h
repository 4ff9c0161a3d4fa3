// Typing into the edits of a dialog run by a dialog script.
#pragma once

#include <string>

#include "platform/testing/dialog_driver.h"
#include "platform/gui/window_messages.h"

// Replaces the text of an edit, key by key, as a user who erases it first.
inline void Retype(TDialogDriver& dialog, int id, const std::string& text) {
  dialog.PressKey(VK_END, false, id);
  for (std::size_t i = dialog.GetText(id).size(); i > 0; --i)
    dialog.PressKey(VK_BACK, false, id);
  dialog.Type(id, text);
}
