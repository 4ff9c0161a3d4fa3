/*
 * Gives a control its widget in one of two ways, chosen by the constructor: it makes its own, or
 * takes over the one its parent dialog holds under the same id. Either way the widget is attached
 * before InitWidget sets it up.
 */
#include "platform/gui/control.h"

#include <QWidget>

#include "platform/gui/control_widgets.h"

TControl::TControl(TWindow* parent, int id, std::string_view title, int x, int y, int w, int h)
    : TWindow(parent, title), FromResource(false) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  Attr.Id = id;
  Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
}

TControl::TControl(TWindow* parent, int resourceId) : TWindow(parent), FromResource(true) {
  Attr.Style = WS_CHILD | WS_VISIBLE;
  Attr.Id = resourceId;
}

bool TControl::Create() {
  if (IsWindow())
    return true;
  if (!FromResource)
    return TWindow::Create();
  QWidget* widget = Parent ? Parent->GetDlgItemHandle(Attr.Id) : nullptr;
  if (!widget)
    return false;
  AttachWidget(widget, false);
  InitWidget(*widget);
  SetupWindow();
  return true;
}

QWidget* TControl::CreateWidget(QWidget* parentWidget) {
  QWidget* widget = MakeWidget(parentWidget);
  // NotifyParent reads the id back from the widget for WM_COMMAND.
  SetControlId(*widget, Attr.Id);
  AttachWidget(widget, true);
  InitWidget(*widget);
  return widget;
}

void TControl::InitWidget(QWidget&) {}

std::size_t TControl::Transfer(void*, TTransferDirection) {
  return 0;
}
