/*
 * Answers system colours from the application's palette, read anew on each call so that a changed
 * palette shows at the next one; an index without a case gets the window colour.
 */
#include <QApplication>
#include <QPalette>

#include "platform/gui/color.h"

TColor GetSysColor(int index) {
  const QPalette palette = QApplication::palette();
  QColor color;
  switch (index) {
    case COLOR_BTNFACE:
      color = palette.color(QPalette::Button);
      break;
    case COLOR_BTNSHADOW:
      color = palette.color(QPalette::Dark);
      break;
    case COLOR_BTNHIGHLIGHT:
      color = palette.color(QPalette::Light);
      break;
    default:
      color = palette.color(QPalette::Window);
      break;
  }
  return TColor(color.red(), color.green(), color.blue());
}
