// The way from Qt's widget events into the window objects (private to the
// platform layer).
#pragma once

#include <QWidget>

#include "platform/gui/window.h"

class QMenuBar;
class QPainter;

class TWindowBridge {
 public:
  static TWindow* WindowOf(const QWidget* widget);
  static void Paint(TWindow& window, QWidget& target, const QRect& area);
  static void ClientResized(TWindow& window, QSize clientSize);
  static void StateChanged(TWindow& window);
  static void Moved(TWindow& window) { window.RecordNormalRect(); }
  static void SetOwner(QWidget& widget, TWindow* window);
};

// The client area of a window: paints through TWindow::Paint.
class TClientWidget : public QWidget {
 public:
  TClientWidget(TWindow& window, QWidget* parent, Qt::WindowFlags flags = {});

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// The top-level widget of a frame window: a menu bar above the client area.
// A plain widget with a box layout, not a main window: the program uses none
// of a main window's docks and tool bars, and making one costs a third of
// showing a small window such as the progress gauge.
class TFrameWidget : public QWidget {
 public:
  TFrameWidget(TWindow& window, QWidget* owner, Qt::WindowFlags flags);

  QWidget* GetClient() const { return Client; }
  QMenuBar* GetMenuBar() const;
  // Replaces the menu bar, if any; the frame owns it.
  void SetMenuBar(QMenuBar* bar);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* Client;
};

// The nominal frame of a top-level window of that style: the window's outer
// rectangle less these margins is the widget's geometry.
QMargins NominalFrameMargins(std::uint32_t style);

// Qt's window flags for a top-level window style.
Qt::WindowFlags TopLevelFlags(std::uint32_t style);
