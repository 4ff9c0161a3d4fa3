/*
 * Gives a top-level window its menu bar and accelerators, whether they are assigned before or
 * after the widget is created. Before creation a menu is only stored, and CreateWidget builds it;
 * afterwards AssignMenu builds it at once.
 */
#include "platform/gui/frame_window.h"

#include <QMenuBar>

#include "platform/gui/accelerator_keys.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/window_bridge.h"

TFrameWindow::TFrameWindow(TWindow* parent, std::string_view title) : TWindow(parent, title) {
  Attr.Style = WS_OVERLAPPEDWINDOW;
}

bool TFrameWindow::AssignMenu(std::string_view menuName) {
  const TMenuTemplate* menu = FindMenuTemplate(menuName);
  if (!menu)
    return false;
  AssignMenu(*menu);
  return true;
}

void TFrameWindow::AssignMenu(const TMenuTemplate& menu) {
  Menu = menu;
  if (IsWindow())
    BuildMenu();
}

void TFrameWindow::AssignAccelerators(std::vector<TAcceleratorTemplate> table) {
  Accelerators = std::move(table);
  // Records that a table was given even if it is empty, so an empty one keeps CreateWidget from
  // loading Attr.AccelTable.
  AcceleratorsAssigned = true;
  if (!Accelerators.empty())
    InstallAcceleratorFilter();
}

QWidget* TFrameWindow::GetClientHandle() const {
  auto* frame = dynamic_cast<TFrameWidget*>(GetHandle());
  return frame ? frame->GetClient() : GetHandle();
}

QWidget* TFrameWindow::CreateWidget(QWidget* parentWidget) {
  auto* widget = new TFrameWidget(*this, parentWidget, TopLevelFlags(Attr.Style));
  // Comes before BuildMenu, which reaches the frame through GetHandle.
  AttachWidget(widget, true);
  if (Menu)
    BuildMenu();
  if (!AcceleratorsAssigned && Attr.AccelTable) {
    if (const auto* table = FindAcceleratorTable(Attr.AccelTable)) {
      Accelerators = *table;
      if (!Accelerators.empty())
        InstallAcceleratorFilter();
    }
  }
  return widget;
}

// Menu must hold a value here; both callers make sure of it.
void TFrameWindow::BuildMenu() {
  auto* frame = dynamic_cast<TFrameWidget*>(GetHandle());
  if (!frame)
    return;
  auto* bar = new QMenuBar(frame);
  BuildMenuBar(*bar, *Menu);
  frame->SetMenuBar(bar);
}
