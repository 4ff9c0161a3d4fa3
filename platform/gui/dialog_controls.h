// The widgets of a dialog template's controls (private to the platform layer).
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "platform/gui/dialog_units.h"
#include "platform/resources/resource.h"

struct TDialogControls {
  std::vector<QWidget*> InOrder;  // template order, which is the tab order
  std::map<int, QWidget*> ById;   // controls with an id
};

// Makes every control of the template on the dialog: positions in dialog
// units, tab stops in template order, the default push button, radio buttons
// grouped from one WS_GROUP control to the next, and every button's click
// sent to the dialog's window as WM_COMMAND.
TDialogControls BuildDialogControls(QWidget& dialog, const TDialogTemplate& dialogTemplate,
                                    const TDialogMetrics& metrics);

// Where the frame of a group box of the dialogs runs, in its own pixels: the
// middle of its title's line.
int GroupBoxFrameTop(const QWidget& groupBox);
