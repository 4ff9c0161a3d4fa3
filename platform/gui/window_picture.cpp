/*
 * Grabs the window's widget together with its child widgets and saves the pixmap as PNG.
 */
#include "platform/gui/window_picture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/gui/window.h"

bool SaveWindowPicture(const TWindow& window, const std::string& path) {
  QWidget* widget = window.GetHandle();
  if (!widget)
    return false;
  return widget->grab().save(QString::fromStdString(path), "PNG");
}
