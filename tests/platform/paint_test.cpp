/*
 * Checks painting and system events on real windows: erase and paint handlers, palette changes,
 * size messages, the fixed-pitch font, saved window pictures and the beep counter. The painted
 * window fills its background in the erase handler and draws one line of text in Paint, while its
 * other handlers only record what arrives. The tests then read pixels from a grabbed picture or
 * look at those records.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/gui/color.h"
#include "platform/gui/dc.h"
#include "platform/gui/frame_window.h"
#include "platform/gui/owner_data_list_box.h"
#include "platform/gui/message_beep.h"
#include "platform/core/message_box.h"
#include "platform/gui/window_picture.h"

namespace {

// Paints as the progress window and the list window's header band do.
class TPaintedWindow : public TFrameWindow {
 public:
  TPaintedWindow() : TFrameWindow(nullptr, "Painted") {
    Attr.X = 0, Attr.Y = 0, Attr.W = 282, Attr.H = 120;
  }
  int ColourChanges = 0;
  // One entry for each size message, as kind, colon, width x height; a minimised window gives
  // "1:0x0".
  std::vector<std::string> Sizes;

  bool EvEraseBkgnd(HDC dc) {
    const TRect client = GetClientRect();
    // The whole client area is filled first and the two-pixel highlight band drawn over its top;
    // the other way round the band would be covered. The test samples row 1 for the band and row
    // 20 for the fill.
    dc->FillRect(client, TBrush(TColor(10, 20, 30)));
    dc->FillRect(TRect(0, 0, client.Width(), 2), TBrush(GetSysColor(COLOR_BTNHIGHLIGHT)));
    return true;
  }
  void EvSysColorChange() { ++ColourChanges; }
  void EvSize(unsigned kind, const TSize& size) {
    Sizes.push_back(std::to_string(kind) + ":" + std::to_string(size.cx) + "x" +
                    std::to_string(size.cy));
  }

 protected:
  void Paint(TDC& dc, bool, TRect&) override {
    // Font and both colours have to be set before TextOut, which draws with whatever the context
    // holds at that moment.
    dc.SelectObject(TFont("Fixedsys", -9));
    dc.SetTextColor(TColor(255, 255, 255));
    dc.SetBkColor(TColor(0, 0, 0));
    dc.TextOut(2, 40, " Date      | Start");
  }
  const TResponseTable& GetResponseTable() const override {
    static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                      {
                                          EV_WM_ERASEBKGND(&TPaintedWindow::EvEraseBkgnd),
                                          EV_WM_SYSCOLORCHANGE(&TPaintedWindow::EvSysColorChange),
                                          EV_WM_SIZE(&TPaintedWindow::EvSize),
                                      });
    return table;
  }
};

TEST(PaintTest, TheEraseHandlerAndPaintDrawTheClientArea) {
  TPaintedWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  const QImage picture = window.GetClientHandle()->grab().toImage();
  const TColor highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(picture.pixelColor(100, 1),
            QColor(highlight.Red(), highlight.Green(), highlight.Blue()));
  EXPECT_EQ(picture.pixelColor(100, 20), QColor(10, 20, 30));
  // The text's cell is filled with the background colour, the text drawn in white.
  EXPECT_EQ(picture.pixelColor(3, 41), QColor(0, 0, 0));
  // Where the strokes fall depends on the font, so a box of 148 by 20 pixels from the text's
  // origin is searched for a single pure white one.
  bool white = false;
  for (int x = 2; x < 150 && !white; ++x) {
    for (int y = 40; y < 60 && !white; ++y)
      white = picture.pixelColor(x, y) == QColor(Qt::white);
  }
  EXPECT_TRUE(white);
}

TEST(PaintTest, ANewPaletteIsASystemColourChange) {
  TPaintedWindow window;
  ASSERT_TRUE(window.Create());
  // The palette belongs to the whole application, so the old one is kept and put back at the end
  // for the tests that follow.
  const QPalette original = QApplication::palette();
  QPalette changed = original;
  changed.setColor(QPalette::Button, QColor(1, 2, 3));
  QApplication::setPalette(changed);
  // Delivers events still waiting in the queue before the handler's count is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), TColor(1, 2, 3));
  // At least one is asked for, as a single palette change may be reported more than once.
  EXPECT_GE(window.ColourChanges, 1);
  QApplication::setPalette(original);
}

TEST(PaintTest, SizeMessagesCarryTheClientSizeAndMinimising) {
  TPaintedWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  const TRect client = window.GetClientRect();
  ASSERT_FALSE(window.Sizes.empty());
  // Showing the window can send several sizes; only the last has to match the client area. Kind 0
  // is a normal size, kind 1 a minimised one.
  EXPECT_EQ(window.Sizes.back(),
            "0:" + std::to_string(client.Width()) + "x" + std::to_string(client.Height()));
  window.ShowWindow(SW_MINIMIZE);
  EXPECT_EQ(window.Sizes.back(), "1:0x0");
}

TEST(PaintTest, FixedsysIsTheFixedPitchFont) {
  TFrameWindow window(nullptr, "List");
  auto* list = new TOwnerDataListBox(&window, 9091, 0, 0, 200, 200);
  ASSERT_TRUE(window.Create());
  list->SetWindowFont(TFont("Fixedsys", -9), true);
  // Every character as wide as every other, so the columns line up.
  const QFontMetrics metrics(list->GetHandle()->font());
  // Wide, narrow, blank and punctuation characters are measured against "i"; in a proportional
  // font "W" would come out wider.
  for (const QChar c : QStringLiteral("W| .0a")) {
    EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('i')))
        << QFontInfo(list->GetHandle()->font()).family().toStdString();
  }
}

TEST(PaintTest, APictureOfTheWindowIsWritten) {
  TPaintedWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  QTemporaryDir dir;
  const std::string path = dir.filePath("window.png").toStdString();
  ASSERT_TRUE(SaveWindowPicture(window, path));
  const QImage picture(QString::fromStdString(path));
  // The picture covers the whole window, not just its client area.
  EXPECT_EQ(picture.size(), window.GetHandle()->size());
  // Create is never called on this window, so saving its picture must report failure.
  TFrameWindow uncreated(nullptr);
  EXPECT_FALSE(SaveWindowPicture(uncreated, path));
}

TEST(PaintTest, BeepsAreCounted) {
  // The counter runs on across tests, so only the difference is checked.
  const int before = BeepCount();
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(0);
  EXPECT_EQ(BeepCount(), before + 2);
}

}  // namespace
