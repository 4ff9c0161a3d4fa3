#include "platform/gui/system_metrics.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace {

std::optional<TSize>& ScreenOverride() {
  static std::optional<TSize> size;
  return size;
}

TSize ScreenSize() {
  if (ScreenOverride())
    return *ScreenOverride();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return {640, 480};
  return {screen->geometry().width(), screen->geometry().height()};
}

// The height of a one-line menu bar in the current style, so that a frame
// sized with SM_CYMENU gets the client area it asked for.
int MenuBarHeight() {
  QMenuBar bar;
  bar.addAction(QStringLiteral("&File"));
  return bar.sizeHint().height();
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return ScreenSize().cx;
    case SM_CYSCREEN:
      return ScreenSize().cy;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CYCAPTION:
      return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CYMENU:
      return MenuBarHeight();
    default:
      return 0;
  }
}

void SetScreenSizeForTesting(std::optional<TSize> size) {
  ScreenOverride() = size;
}
