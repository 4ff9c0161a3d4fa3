/*
 * Turns a menu template into a Qt menu bar. BuildPopup makes each menu, calling itself for nested
 * ones, and wires the items to the window that owns the bar's top-level widget. That window is
 * looked up anew at each use, so a bar without one does nothing. An item's command id travels in
 * the action's data, where the code that enables items reads it back.
 */
#include "platform/gui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>

#include "platform/gui/action_enabler.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_bridge.h"

namespace {

// The application's style, with items after a separator of the menu bar
// placed at its right end.
class TRightJustifyingStyle : public QProxyStyle {
 public:
  // Built from the style's name, so that the proxy gets a base style of its own; handed the
  // application's style object, it would take ownership of it. The bar as parent deletes the
  // proxy, which setStyle does not do.
  explicit TRightJustifyingStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
    setParent(owner);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DrawMenuBarSeparator)
      return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

TWindow* OwnerOf(const QWidget* widget) {
  return TWindowBridge::WindowOf(widget->window());
}

QMenu* BuildPopup(const TMenuItemTemplate& popup, QWidget& bar) {
  auto* menu = new QMenu(QtText(popup.Text), &bar);
  for (const TMenuItemTemplate& item : popup.Items) {
    if (item.Separator) {
      menu->addSeparator();
    } else if (item.IsPopup()) {
      menu->addMenu(BuildPopup(item, bar));
    } else {
      QAction* action = menu->addAction(QtText(item.Text));
      const auto id = static_cast<unsigned>(item.Id);
      action->setData(id);
      QObject::connect(action, &QAction::triggered, &bar, [&bar, id] {
        if (TWindow* window = OwnerOf(&bar))
          window->HandleMessage(WM_COMMAND, MAKEWPARAM(id, 0));
      });
    }
  }
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &bar] {
    TWindow* window = OwnerOf(&bar);
    if (!window)
      return;
    for (QAction* action : menu->actions()) {
      // A submenu's items are left to its own aboutToShow.
      if (action->isSeparator() || action->menu())
        continue;
      TActionEnabler enabler(*action, action->data().toUInt(), TActionEnabler::TMenu::Bar);
      window->EvCommandEnable(enabler);
    }
  });
  return menu;
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const TMenuTemplate& menu) {
  bar.setNativeMenuBar(false);
  // One bar, so that the arrow keys walk every menu; a separator before the
  // right-justified menus pushes them to the right end.
  bar.setStyle(new TRightJustifyingStyle(&bar));
  bool justified = false;
  for (const TMenuItemTemplate& popup : menu.Popups) {
    // One separator is enough: the popups after it all stand at the right.
    if (popup.RightJustify && !justified) {
      bar.addSeparator();
      justified = true;
    }
    bar.addMenu(BuildPopup(popup, bar));
  }
}
