#include "platform/gui/menu_bar.h"

#include <QAction>
#include <QMenu>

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
  QMenuBar* rightEnd = nullptr;
  for (const TMenuItemTemplate& popup : menu.Popups) {
    if (!popup.RightJustify) {
      bar.addMenu(BuildPopup(popup, bar));
      continue;
    }
    // Qt's bar has no right-justified item; a second bar in its right corner
    // stands for it.
    if (!rightEnd) {
      rightEnd = new QMenuBar(&bar);
      rightEnd->setNativeMenuBar(false);
      bar.setCornerWidget(rightEnd, Qt::TopRightCorner);
    }
    rightEnd->addMenu(BuildPopup(popup, *rightEnd));
  }
}
