/*
 * Puts an icon in the desktop's notification area and turns a click or a menu choice into a
 * WM_COMMAND message for the owner window. The constructor builds the menu once from the item
 * list; after that UpdateMenu, run by the menu's aboutToShow signal, only refreshes the state of
 * the existing actions by asking the owner. The handlers use a reference to the owner, so the
 * owner must outlive the icon.
 */
#include "platform/gui/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "platform/core/code_page_1252.h"
#include "platform/gui/action_enabler.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window.h"
#include "platform/resources/image_resource.h"

namespace {

QPixmap Marked(QPixmap pixmap) {
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The dot is 7/16 of the width but at least 5 pixels: a 32 pixel icon gets 14, an 8 pixel icon 5
  // instead of 3.
  const int d = std::max(pixmap.width() * 7 / 16, 5);
  const QRectF dot(pixmap.width() - d - 0.5, pixmap.height() - d - 0.5, d, d);
  painter.setPen(QPen(Qt::white, std::max(1.0, d / 6.0)));
  painter.setBrush(QColor(200, 0, 0));
  painter.drawEllipse(dot);
  return pixmap;
}

}  // namespace

TTrayIcon::TTrayIcon(TWindow& owner, std::vector<TItem> menu, unsigned activateCommand)
    : Owner(owner),
      ContextMenu(std::make_unique<QMenu>()),
      Icon(std::make_unique<QSystemTrayIcon>()) {
  for (const TItem& item : menu) {
    if (item.Id == 0) {
      ContextMenu->addSeparator();
      continue;
    }
    QAction* action = ContextMenu->addAction(QtText(item.Text));
    const unsigned id = item.Id;
    // UpdateMenu reads the id back from here.
    action->setData(id);
    QObject::connect(action, &QAction::triggered, Icon.get(), [this, id] {
      // The menu is the desktop's: a modal dialog does not hold it back.
      if (!QApplication::activeModalWidget())
        Owner.HandleMessage(WM_COMMAND, MAKEWPARAM(id, 0));
    });
  }
  QObject::connect(ContextMenu.get(), &QMenu::aboutToShow, Icon.get(), [this] { UpdateMenu(); });
  QObject::connect(Icon.get(), &QSystemTrayIcon::activated, Icon.get(),
                   [this, activateCommand](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger && !QApplication::activeModalWidget())
                       Owner.HandleMessage(WM_COMMAND, MAKEWPARAM(activateCommand, 0));
                   });
  // The tray icon does not take ownership of the menu. ContextMenu is declared before Icon, so the
  // icon is destroyed first and never points at a deleted menu.
  Icon->setContextMenu(ContextMenu.get());
}

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::IsAvailable() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::UpdateMenu() {
  const bool modal = QApplication::activeModalWidget() != nullptr;
  for (QAction* action : ContextMenu->actions()) {
    if (action->isSeparator())
      continue;
    TActionEnabler enabler(*action, action->data().toUInt(), TActionEnabler::TMenu::Tray);
    Owner.EvCommandEnable(enabler);
    // Comes after the owner's enabler so that it overrides an item the owner has just enabled.
    if (modal)
      action->setEnabled(false);
  }
}

void TTrayIcon::Show(bool show) {
  Icon->setVisible(show);
}

void TTrayIcon::SetIcon(int iconId, bool marked) {
  QIcon icon;
  // Data that Qt cannot decode is skipped; the other sizes still go in.
  for (const std::span<const unsigned char> bytes : FindImageResources(iconId)) {
    QPixmap pixmap;
    if (pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size())))
      icon.addPixmap(marked ? Marked(pixmap) : pixmap);
  }
  Icon->setIcon(icon);
}

void TTrayIcon::SetTip(std::string_view text) {
  Icon->setToolTip(QtText(text));
}

std::string TTrayIcon::GetTip() const {
  return Utf8ToCp1252(Icon->toolTip().toStdString()).Bytes;
}

void TTrayIcon::ShowMessage(std::string_view title, std::string_view text) {
  if (Icon->isVisible() && QSystemTrayIcon::supportsMessages())
    Icon->showMessage(QtText(title), QtText(text), Icon->icon(), 5000);
}
