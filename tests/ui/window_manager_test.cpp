// What a window manager (openbox, on a virtual display) makes of the
// windows: the frame each kind of window asks for and gets, and a dialog
// that the window manager minimises anyway.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/activity_tray.h"
#include "ui/gauge_window.h"

namespace {

// The Motif hints' fields: flags, functions, decorations.
constexpr unsigned long kHasFunctions = 1, kHasDecorations = 2;
constexpr unsigned long kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
constexpr unsigned long kDecorTitle = 8, kDecorMinimize = 32, kDecorMaximize = 64;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    pclose(pipe);
  }
  return out;
}

std::string Property(const QWidget& widget, const char* name) {
  return Output("xprop -id " + std::to_string(widget.winId()) + " " + name + " 2>&1");
}

// Waits, with events, until `done` or the time has passed.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 2000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < milliseconds)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

struct TFrame {
  unsigned long Flags = 0, Functions = 0, Decorations = 0;
  std::string Allowed;  // the window manager's _NET_WM_ALLOWED_ACTIONS
  bool Allows(const char* action) const {
    return Allowed.find(std::string("_NET_WM_ACTION_") + action) != std::string::npos;
  }
};

TFrame FrameOf(const QWidget& widget) {
  TFrame frame;
  WaitFor([&] {
    return Property(widget, "_NET_WM_ALLOWED_ACTIONS").find("ATOM") != std::string::npos;
  });
  frame.Allowed = Property(widget, "_NET_WM_ALLOWED_ACTIONS");
  const std::string motif = Property(widget, "_MOTIF_WM_HINTS");
  const std::size_t values = motif.find('=');
  if (values != std::string::npos)
    std::sscanf(motif.c_str() + values + 1, " %lx, %lx, %lx", &frame.Flags, &frame.Functions,
                &frame.Decorations);
  return frame;
}

// Whether the window manager has minimised a window at some time.
class TMinimisedWatch : public QObject {
 public:
  explicit TMinimisedWatch(QWidget& widget) : Widget(widget) { widget.installEventFilter(this); }
  bool Seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && Widget.isMinimized())
      Seen = true;
    return false;
  }

 private:
  QWidget& Widget;
};

class WindowManagerTest : public UiFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QApplication::platformName(), "xcb");
    ASSERT_NE(Output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id"), std::string::npos)
        << "no window manager runs";
  }
};

TEST_F(WindowManagerTest, EachKindOfWindowGetsTheFrameItAsksFor) {
  auto main = StartMainWindow();
  const TFrame mainFrame = FrameOf(*main->GetHandle());
  EXPECT_EQ(mainFrame.Flags, kHasFunctions | kHasDecorations);
  EXPECT_TRUE(mainFrame.Decorations & kDecorTitle);
  EXPECT_TRUE(mainFrame.Decorations & kDecorMinimize);
  EXPECT_FALSE(mainFrame.Decorations & kDecorMaximize);
  EXPECT_FALSE(mainFrame.Functions & kFuncMaximize);
  EXPECT_TRUE(mainFrame.Allows("MINIMIZE")) << mainFrame.Allowed;
  EXPECT_TRUE(mainFrame.Allows("CLOSE")) << mainFrame.Allowed;
  EXPECT_FALSE(mainFrame.Allows("MAXIMIZE")) << mainFrame.Allowed;
  EXPECT_FALSE(mainFrame.Allows("RESIZE")) << mainFrame.Allowed;

  TDialogScript script;
  TFrame dialogFrame;
  script.Then([&](TDialogDriver& dialog) {
    dialogFrame = FrameOf(*dialog.Dialog().GetHandle());
    dialog.End(IDOK);
  });
  SendCommand(*main, IDM_ABOUT);
  ASSERT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(dialogFrame.Flags, kHasFunctions | kHasDecorations);
  EXPECT_TRUE(dialogFrame.Decorations & kDecorTitle);
  EXPECT_TRUE(dialogFrame.Functions & kFuncClose);
  EXPECT_FALSE(dialogFrame.Decorations & (kDecorMinimize | kDecorMaximize));
  EXPECT_FALSE(dialogFrame.Functions & (kFuncMinimize | kFuncMaximize));
  EXPECT_TRUE(dialogFrame.Allows("CLOSE")) << dialogFrame.Allowed;
  EXPECT_FALSE(dialogFrame.Allows("MAXIMIZE")) << dialogFrame.Allowed;
  EXPECT_FALSE(dialogFrame.Allows("RESIZE")) << dialogFrame.Allowed;

  TGaugeWindow gauge(main.get(), "Sorting Log", 40);
  ASSERT_TRUE(gauge.Create());
  // A caption without buttons is said by the functions alone: moving, and
  // nothing to close, minimise or maximise.
  const TFrame gaugeFrame = FrameOf(*gauge.GetHandle());
  EXPECT_EQ(gaugeFrame.Flags, kHasFunctions);
  EXPECT_FALSE(gaugeFrame.Functions & (kFuncMinimize | kFuncMaximize | kFuncClose));
  EXPECT_FALSE(gaugeFrame.Allows("MAXIMIZE")) << gaugeFrame.Allowed;
  EXPECT_FALSE(gaugeFrame.Allows("RESIZE")) << gaugeFrame.Allowed;
}

// Openbox takes the owner along when a dialog is minimised from its window
// menu; both come back.
TEST_F(WindowManagerTest, ADialogMinimisedAnywayComesBackWithItsOwner) {
  auto main = StartMainWindow();
  QWidget* owner = main->GetHandle();
  TDialogScript script;
  bool acted = false, dialogBack = false, ownerBack = false;
  std::string state;
  script.Then([&](TDialogDriver& dialog) {
    QWidget* widget = dialog.Dialog().GetHandle();
    TMinimisedWatch watch(*widget);
    // Minimised as the window menu does it, by the window manager alone,
    // once openbox has settled the new window (it has focused it); a request
    // that comes before may be lost or undone, so it is made again.
    WaitFor([&] { return widget->isActiveWindow(); });
    for (int attempt = 0; attempt < 5 && !acted; ++attempt) {
      Output("xdotool windowminimize " + std::to_string(widget->winId()));
      acted = WaitFor([&] { return watch.Seen; }, 400);
    }
    dialogBack = WaitFor([&] { return !widget->isMinimized() && widget->isVisible(); });
    ownerBack = WaitFor([&] { return !owner->isMinimized(); });
    WaitFor([&] {
      return (Property(*widget, "WM_STATE") + Property(*owner, "WM_STATE")).find("Iconic") ==
             std::string::npos;
    });
    state = Property(*widget, "WM_STATE") + Property(*owner, "WM_STATE");
    dialog.End(IDOK);
  });
  SendCommand(*main, IDM_ABOUT);
  EXPECT_TRUE(acted);
  EXPECT_TRUE(dialogBack);
  EXPECT_TRUE(ownerBack);
  EXPECT_EQ(state.find("Iconic"), std::string::npos) << state;
}

QAction* TrayItem(TActivityTray& tray, unsigned id) {
  for (QAction* action : tray.Icon().Menu().actions()) {
    if (!action->isSeparator() && action->data().toUInt() == id)
      return action;
  }
  return nullptr;
}

TEST_F(WindowManagerTest, TheTrayIconShowsAndTheCloseBoxClosesUnlessSetToTheTray) {
  ASSERT_TRUE(WaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
  // A window closed by its own message is deleted once that message is done.
  TMainWindow* main = StartMainWindow().release();
  ASSERT_NE(main->GetTray(), nullptr);
  QSystemTrayIcon& icon = main->GetTray()->Icon().Handle();
  EXPECT_TRUE(WaitFor([&] { return icon.geometry().width() > 0; }));
  main->HandleMessage(WM_CLOSE);
  EXPECT_FALSE(main->IsWindow());
  DeleteClosedWindows();

  WriteFileBytes(Dir.File("KESTRAVO.INI"), "[Activity Logger]\nCloseToTray=1\n");
  main = StartMainWindow().release();
  TActivityTray& tray = *main->GetTray();
  main->HandleMessage(WM_CLOSE);
  ASSERT_TRUE(main->IsWindow());
  EXPECT_FALSE(main->IsWindowVisible());
  tray.Icon().UpdateMenu();
  TrayItem(tray, IDM_SHOW_MAIN_WINDOW)->trigger();
  EXPECT_TRUE(main->IsWindowVisible());
  TrayItem(tray, IDM_EXIT)->trigger();
  EXPECT_FALSE(main->IsWindow());
  DeleteClosedWindows();
}

}  // namespace
