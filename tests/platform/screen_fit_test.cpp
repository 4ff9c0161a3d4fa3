/*
 * Checks where windows end up when their saved or computed place does not suit the screens. The
 * first two tests call the placement functions with made-up screen areas, so their results do not
 * depend on the machine. The last two create a real frame and a real dialog and compare their
 * geometry with the primary screen's available area. Sizes and edges are in pixels, and
 * QRect::right() and bottom() name the last pixel inside, not the one after it.
 */
#include "platform/gui/screen_fit.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/gui/dialog.h"
#include "platform/gui/frame_window.h"

namespace {

// Two screens side by side, the right one at scale 2 and so half as many
// pixels; the left one has a panel along its top.
const QList<QRect> kScreens = {QRect(0, 32, 1920, 1048), QRect(1920, 0, 960, 540)};

TEST(ScreenFitTest, ASavedPlaceIsKeptOnlyAsFarAsTheScreensAllow) {
  struct TCase {
    const char* What;
    QRect Saved;
    QRect Expected;
  };
  // A place that lies on no screen goes to the nearest one. For 2000,600 the right screen is 60
  // away (600 - 540) and the left one 80 (2000 - 1920), so the right one wins and the top becomes
  // 540 - 200 = 340. For 2000,4000 the left screen is nearer, as it reaches down to 1080, which
  // gives 1920 - 400 = 1520 and 1080 - 300 = 780.
  const TCase cases[] = {
      {"inside a screen", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
      {"across both screens", QRect(1800, 100, 300, 200), QRect(1800, 100, 300, 200)},
      {"left of every screen", QRect(-3000, 200, 400, 300), QRect(0, 200, 400, 300)},
      {"below every screen", QRect(2000, 4000, 400, 300), QRect(1520, 780, 400, 300)},
      {"under the panel", QRect(100, 0, 400, 300), QRect(100, 32, 400, 300)},
      {"mostly off the right edge", QRect(2700, 100, 400, 300), QRect(2480, 100, 400, 300)},
      {"larger than its screen", QRect(2000, 0, 1200, 750), QRect(1920, 0, 960, 540)},
      {"nearer the smaller screen", QRect(2000, 600, 300, 200), QRect(2000, 340, 300, 200)},
  };
  for (const TCase& c : cases) {
    const QRect fitted = FitOnScreens(c.Saved, kScreens);
    EXPECT_EQ(fitted, c.Expected) << c.What;
  }
  // With no screens known there is nothing to fit to, and the rectangle comes back unchanged.
  EXPECT_EQ(FitOnScreens(QRect(-3000, 0, 10, 10), {}), QRect(-3000, 0, 10, 10));
}

TEST(ScreenFitTest, AWindowWithoutAPlaceGoesBesideItsOwner) {
  const QRect area(0, 0, 1600, 1000);
  struct TCase {
    const char* What;
    QRect Owner;
    QRect Expected;
  };
  // The gap to the owner is 8 pixels. Right is tried first: 900 + 202 + 8 = 1110 leaves 490, and
  // the width shrinks to that although the full size would fit below. At 1250 only 140 would be
  // left, so the window goes below at 100 + 90 + 8 = 198, moved left to 1600 - 720 = 880. In the
  // last case below fails too, and left gives 1300 - 8 - 720 = 572.
  const TCase cases[] = {
      {"room on the right", QRect(100, 100, 202, 90), QRect(310, 100, 720, 480)},
      {"narrower room on the right", QRect(900, 100, 202, 90), QRect(1110, 100, 490, 480)},
      {"room below only", QRect(1250, 100, 202, 90), QRect(880, 198, 720, 480)},
      {"room left only", QRect(1300, 300, 202, 700), QRect(572, 300, 720, 480)},
  };
  for (const TCase& c : cases) {
    const QRect placed = PlaceBesideOwner(c.Owner, QSize(720, 480), area);
    EXPECT_EQ(placed, c.Expected) << c.What;
    EXPECT_FALSE(placed.intersects(c.Owner)) << c.What;
    EXPECT_TRUE(area.contains(placed)) << c.What;
  }
  // A screen with no room beside the owner still shows the whole window.
  const QRect small(0, 0, 800, 600);
  EXPECT_TRUE(small.contains(PlaceBesideOwner(QRect(300, 200, 202, 200), QSize(720, 480), small)));
}

// The offscreen platform's screen stands for the screens attached.
TEST(ScreenFitTest, AFrameSavedOffEveryScreenComesBackOn) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  TFrameWindow window(nullptr, "Saved");
  window.Attr.Style = WS_OVERLAPPEDWINDOW;
  window.Attr.X = area.right() + 5000;
  window.Attr.Y = area.top() - 7000;
  window.Attr.W = area.width() * 2;
  window.Attr.H = 200;
  ASSERT_TRUE(window.Create());
  const TRect outer = window.GetWindowRect();
  // TRect's right and bottom lie one past the last pixel, so the QRect is built from width and
  // height.
  EXPECT_TRUE(area.contains(QRect(outer.left, outer.top, outer.Width(), outer.Height())))
      << outer.left << "," << outer.top << " " << outer.Width() << "x" << outer.Height();
  EXPECT_EQ(outer.Height(), 200);
}

TEST(ScreenFitTest, ADialogStaysOnItsOwnersScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  TFrameWindow owner(nullptr, "Owner");
  owner.Attr.X = area.right() - 40;  // all but a corner off the edge, as before the fit
  owner.Attr.Y = area.bottom() - 30;
  owner.Attr.W = 300;
  owner.Attr.H = 200;
  ASSERT_TRUE(owner.Create());
  // Create fits the frame onto the screen, so the widget is moved back to the corner afterwards.
  owner.GetHandle()->move(area.right() - 40, area.bottom() - 30);
  TDialogTemplate dialogTemplate;
  dialogTemplate.Id = 900;
  dialogTemplate.Caption = "Inside";
  dialogTemplate.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  dialogTemplate.Rect = {45, 120, 199, 165};
  TDialog dialog(&owner, dialogTemplate);
  ASSERT_TRUE(dialog.Create());
  const QRect shown = dialog.GetHandle()->frameGeometry();
  EXPECT_TRUE(area.contains(shown.topLeft())) << shown.x() << "," << shown.y();
  // Two opposite corners are enough to prove a rectangle inside; the 1 is taken off to name the
  // last pixel.
  EXPECT_TRUE(area.contains(
      shown.topLeft() + QPoint(dialog.GetHandle()->width() - 1, dialog.GetHandle()->height() - 1)));
}

}  // namespace
