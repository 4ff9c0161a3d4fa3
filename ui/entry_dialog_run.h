// Typing in a new entry, or changing one, through the Enter and Edit Activity
// dialogs.
#pragma once

#include "log/log_item.h"

class TWindow;

enum class TEntryForm { New, Edit };

// Shows `item` as entry `number`: empty fields in the new form, its texts in
// the edit form. On OK every value of `item` is taken from the dialog, so
// typed times carry the day of confirming; otherwise `item` stays as it was.
// Returns whether the user confirmed.
bool RunEntryDialog(TLogItem& item, TWindow* parent, unsigned number, TEntryForm form);
