#include "platform/gui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>

#include "platform/core/code_page_1252.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/window_bridge.h"

namespace {

QString Text(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Sets a menu item from the command enabler of its window.
class TMenuItemEnabler : public TCommandEnabler {
 public:
  TMenuItemEnabler(QAction& action, unsigned id) : TCommandEnabler(id), Action(action) {}

  void Enable(bool enable) override {
    TCommandEnabler::Enable(enable);
    Action.setEnabled(enable);
  }
  void SetText(std::string_view text) override {
    TCommandEnabler::SetText(text);
    Action.setText(QString::fromStdString(Cp1252ToUtf8(text)));
  }
  void SetCheck(int state) override {
    TCommandEnabler::SetCheck(state);
    Action.setCheckable(true);
    Action.setChecked(state == BF_CHECKED);
  }

 private:
  QAction& Action;
};

// The application's style, with items after a separator of the menu bar
// placed at its right end.
class TRightJustifyingStyle : public QProxyStyle {
 public:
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
  auto* menu = new QMenu(Text(popup.Text), &bar);
  for (const TMenuItemTemplate& item : popup.Items) {
    if (item.Separator) {
      menu->addSeparator();
    } else if (item.IsPopup()) {
      menu->addMenu(BuildPopup(item, bar));
    } else {
      QAction* action = menu->addAction(Text(item.Text));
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
      if (action->isSeparator() || action->menu())
        continue;
      TMenuItemEnabler enabler(*action, action->data().toUInt());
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
    if (popup.RightJustify && !justified) {
      bar.addSeparator();
      justified = true;
    }
    bar.addMenu(BuildPopup(popup, bar));
  }
}
