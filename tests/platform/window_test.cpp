/*
 * Checks the life of frame windows, from creation through closing to deletion, and how their
 * styles, positions, captions, cursors and icons reach the Qt widget. A probe window writes its
 * setup, close question and deletion to a log, and the tests compare the order of the entries.
 * Windows created with new and a parent belong to that parent, which deletes them. Attributes are
 * filled in before Create, which builds the widget from them.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QWidget>

#include "platform/gui/frame_window.h"
#include "platform/gui/system_metrics.h"
#include "platform/gui/window.h"

namespace {

// Several probes share one log, held by reference, so the log must be declared before the windows
// and outlive them.
class TProbeWindow : public TFrameWindow {
 public:
  TProbeWindow(TWindow* parent, std::vector<std::string>& log, std::string name)
      : TFrameWindow(parent), Log(log), Name(std::move(name)) {}
  // Runs ahead of the base destructors, so an owner's entry precedes those of its children.
  ~TProbeWindow() override { Log.push_back(Name + " deleted"); }

  bool AllowClose = true;

  bool CanClose() override {
    Log.push_back(Name + " asked");
    // With AllowClose off the base is not called, and windows owned by this one are not asked.
    return AllowClose && TFrameWindow::CanClose();
  }

 protected:
  void SetupWindow() override {
    // Logged before the base runs, so the owner's entry comes before anything that the base sets
    // up.
    Log.push_back(Name + " setup, widget " + (GetHandle() ? "exists" : "missing"));
    TFrameWindow::SetupWindow();
  }

 private:
  std::vector<std::string>& Log;
  std::string Name;
};

TEST(WindowTest, SetupRunsOnceTheWidgetExistsAndCreatesTheChildren) {
  std::vector<std::string> log;
  auto* owner = new TProbeWindow(nullptr, log, "owner");
  new TProbeWindow(owner, log, "owned");
  ASSERT_TRUE(owner->Create());
  EXPECT_TRUE(owner->Create());  // a second Create changes nothing
  EXPECT_EQ(log,
            (std::vector<std::string>{"owner setup, widget exists", "owned setup, widget exists"}));
  delete owner;
  // The owner's own destructor runs first, then its children go.
  EXPECT_EQ(log.back(), "owned deleted");
  EXPECT_EQ(log[log.size() - 2], "owner deleted");
}

TEST(WindowTest, AnOwnedFrameIsATopLevelWindowInFrontOfItsOwner) {
  std::vector<std::string> log;
  TProbeWindow owner(nullptr, log, "owner");
  auto* owned = new TProbeWindow(&owner, log, "owned");
  ASSERT_TRUE(owner.Create());
  ASSERT_TRUE(owned->IsWindow());
  EXPECT_TRUE(owned->GetHandle()->isWindow());
  // A Qt window that has a parent widget is still top-level but stays above that parent.
  EXPECT_EQ(owned->GetHandle()->parentWidget(), owner.GetHandle());
}

TEST(WindowTest, CloseAsksTheOwnedWindowsAndDeletesTheObject) {
  std::vector<std::string> log;
  TProbeWindow owner(nullptr, log, "owner");
  auto* closing = new TProbeWindow(&owner, log, "closing");
  auto* refusing = new TProbeWindow(closing, log, "refusing");
  refusing->AllowClose = false;
  ASSERT_TRUE(owner.Create());
  log.clear();

  closing->CloseWindow();
  // One refusal further down keeps the whole chain open, and nothing has been deleted.
  EXPECT_EQ(log, (std::vector<std::string>{"closing asked", "refusing asked"}));
  EXPECT_TRUE(closing->IsWindow());

  refusing->AllowClose = true;
  log.clear();
  closing->CloseWindow();
  // Both objects are gone from here on, so neither pointer may be used again.
  EXPECT_EQ(log, (std::vector<std::string>{"closing asked", "refusing asked", "closing deleted",
                                           "refusing deleted"}));
  EXPECT_TRUE(owner.GetChildren().empty());
}

TEST(WindowTest, AWindowClosedWhileItsMessageRunsIsDeletedAfterwards) {
  std::vector<std::string> log;
  auto* window = new TProbeWindow(nullptr, log, "window");
  ASSERT_TRUE(window->Create());
  log.clear();
  window->HandleMessage(WM_CLOSE);  // the close box
  // The widget is gone but the object must still be alive, because the message was being handled
  // inside it. DeleteClosedWindows frees it later, once no handler is running.
  EXPECT_FALSE(window->IsWindow());
  EXPECT_EQ(log, (std::vector<std::string>{"window asked"}));
  DeleteClosedWindows();
  EXPECT_EQ(log, (std::vector<std::string>{"window asked", "window deleted"}));
}

TEST(WindowTest, AFixedFrameOfCaptionSystemMenuAndMinimiseBox) {
  TFrameWindow frame(nullptr, "Activity Log");
  frame.Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  frame.Attr.X = 30, frame.Attr.Y = 40, frame.Attr.W = 202, frame.Attr.H = 90;
  ASSERT_TRUE(frame.Create());
  frame.ShowWindow(SW_SHOW);
  const QWidget* widget = frame.GetHandle();
  // Without a sizing border the smallest and largest size are equal, which is how Qt fixes a
  // window's size.
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  EXPECT_TRUE(widget->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(widget->windowTitle(), "Activity Log");
  // Right and bottom are position plus size: 30 + 202 = 232 and 40 + 90 = 130.
  EXPECT_EQ(frame.GetWindowRect(), TRect(30, 40, 232, 130));
  EXPECT_EQ(frame.GetClientRect().TopLeft(), TPoint(0, 0));
}

TEST(WindowTest, TheRectangleIsKeptAsItWasBeforeMinimising) {
  TFrameWindow frame(nullptr, "List");
  frame.Attr.X = 100, frame.Attr.Y = 120, frame.Attr.W = 300, frame.Attr.H = 200;
  ASSERT_TRUE(frame.Create());
  frame.ShowWindow(SW_SHOW);
  frame.MoveWindow(110, 130, 320, 210);
  EXPECT_EQ((std::vector<int>{frame.Attr.X, frame.Attr.Y, frame.Attr.W, frame.Attr.H}),
            (std::vector<int>{110, 130, 320, 210}));
  frame.ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(frame.IsIconic());
  // A move while minimised must not reach Attr, or the place to restore would be lost.
  frame.GetHandle()->move(5, 5);
  EXPECT_EQ(frame.Attr.X, 110);
  EXPECT_EQ(frame.Attr.Y, 130);
}

TEST(WindowTest, CaptionsAreCodePage1252) {
  TFrameWindow frame(nullptr, "Caf\xE9");
  ASSERT_TRUE(frame.Create());
  EXPECT_EQ(frame.GetHandle()->windowTitle(), QString::fromUtf8("Café"));
  // In code page 1252 the byte 0x80 is the euro sign, while in Latin-1 it is a control character,
  // so this tells the two apart. The space ends the hex escape.
  frame.SetCaption("\x80 100");
  EXPECT_EQ(frame.GetHandle()->windowTitle(), QString::fromUtf8("€ 100"));
}

TEST(WindowTest, TheCursorIsKeptAndShown) {
  TFrameWindow frame(nullptr);
  // Set before there is a widget, the cursor has to be remembered and applied by Create; the later
  // change takes effect at once.
  frame.SetCursor(nullptr, IDC_WAIT);
  ASSERT_TRUE(frame.Create());
  EXPECT_EQ(frame.GetCursor(), IDC_WAIT);
  EXPECT_EQ(frame.GetHandle()->cursor().shape(), Qt::WaitCursor);
  frame.SetCursor(nullptr, IDC_ARROW);
  EXPECT_EQ(frame.GetHandle()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace

namespace {

TEST(WindowTest, AWindowPlacedFromTheScreenSizeStartsThere) {
  // The progress window's formula on a 640 x 480 screen.
  SetScreenSizeForTesting(TSize(640, 480));
  TFrameWindow owner(nullptr, "Owner");
  ASSERT_TRUE(owner.Create());
  auto* progress = new TFrameWindow(&owner, "Loading Activities");
  progress->Attr.Style = WS_VISIBLE | WS_CAPTION;
  progress->Attr.W = 280;
  progress->Attr.H = 94;
  progress->Attr.X = (GetSystemMetrics(SM_CXSCREEN) - 280) / 2;
  // The formula takes off 74, not the height of 94: (480 - 74) / 2 = 203, and the bottom is 203 +
  // 94 = 297. Across, (640 - 280) / 2 = 180.
  progress->Attr.Y = (GetSystemMetrics(SM_CYSCREEN) - 74) / 2;
  // The made-up size is needed only for the formula and is dropped before Create, so it does not
  // leak into later tests.
  SetScreenSizeForTesting(std::nullopt);
  ASSERT_TRUE(progress->Create());
  // WS_VISIBLE makes Create show the window without a ShowWindow call.
  EXPECT_TRUE(progress->IsWindowVisible());
  EXPECT_EQ(progress->GetWindowRect(), TRect(180, 203, 460, 297));
  // The style lacks WS_SYSMENU, so there is no close button.
  EXPECT_FALSE(progress->GetHandle()->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(WindowTest, TheIconComesFromTheImageResources) {
  TFrameWindow frame(nullptr, "Activity Log");
  // The icon is chosen by number before the widget exists, so Create has to put it on the window.
  frame.SetIcon(nullptr, 12131);
  ASSERT_TRUE(frame.Create());
  EXPECT_FALSE(frame.GetHandle()->windowIcon().isNull());
}

}  // namespace
