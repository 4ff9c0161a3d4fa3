// A menu bar built from a menu template (private to the platform layer).
#pragma once

#include <QMenuBar>

#include "platform/resources/resource.h"

// Fills the bar. Commands go to the window that owns the bar's top-level
// widget; before a menu drops down, that window's command enablers set its
// items. Popups marked RightJustify stand at the right end of the bar.
void BuildMenuBar(QMenuBar& bar, const TMenuTemplate& menu);
