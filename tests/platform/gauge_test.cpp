/*
 * Drives a gauge inside a real parent window and checks its label text, its range and value rules,
 * when it repaints and which pixels it draws. The host builds the gauge as its child and answers
 * the colour message, so the picture tests can tell the blue part of the bar from the grey of the
 * parent. Tests that only read state need Create; those that paint or grab go through Shown, which
 * also shows the window and sets the range.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/gui/dc.h"
#include "platform/gui/frame_window.h"
#include "platform/gui/gauge.h"

namespace {

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the event go on to the gauge, so counting does not stop the painting.
    if (event->type() == QEvent::Paint)
      ++Paints;
    return false;
  }
};

class TGaugeHost : public TFrameWindow {
 public:
  TGaugeHost() : TFrameWindow(nullptr, "Progress") {
    Attr.X = 0, Attr.Y = 0, Attr.W = 280, Attr.H = 94;
    Gauge = new TGauge(this, "Activity %d%", 208, 20, 20, 240, 34, true, 2);
  }
  TGauge* Gauge;
  // EvCtlColor hands out the address of this brush, so it has to live as long as the window and
  // cannot be a local there.
  const TBrush Background{TColor(192, 192, 192)};

  // The gauge of the window created and shown, with that range.
  TGauge& Shown(int min, int max) {
    EXPECT_TRUE(Create());
    ShowWindow(SW_SHOW);
    Gauge->SetRange(min, max);
    return *Gauge;
  }

  HBRUSH EvCtlColor(HDC dc, HWND, unsigned) {
    dc->SetBkColor(Background.GetColor());
    return &Background;
  }

 protected:
  const TResponseTable& GetResponseTable() const override {
    static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                      {EV_WM_CTLCOLOR(&TGaugeHost::EvCtlColor)});
    return table;
  }
};

TEST(GaugeTest, LabelsReadTheValueAndDropALoneSign) {
  EXPECT_EQ(FormatGaugeLabel("Activity %d%", 5), "Activity 5");
  // A doubled sign gives one percent sign, while the lone one at the end of the first format
  // disappears.
  EXPECT_EQ(FormatGaugeLabel("%d%% done", 40), "40% done");
  EXPECT_EQ(FormatGaugeLabel("Activity %d%", -3), "Activity -3");
}

TEST(GaugeTest, TheRangeIsWidenedAndTheValueClamped) {
  TGaugeHost host;
  ASSERT_TRUE(host.Create());
  TGauge& gauge = *host.Gauge;
  int min = 0, max = 0;
  // An empty range reads back as 0 to 1, so the span is not left at zero.
  gauge.SetRange(0, 0);
  gauge.GetRange(min, max);
  EXPECT_EQ(std::pair(min, max), std::pair(0, 1));
  gauge.SetRange(0, 7);
  // 12 lies above the range 0 to 7 and is kept as 7; the label shows the kept value, not the one
  // passed in.
  gauge.SetValue(12);
  EXPECT_EQ(gauge.GetValue(), 7);
  EXPECT_EQ(gauge.GetLabel(), "Activity 7");
  gauge.SetValue(-4);
  EXPECT_EQ(gauge.GetValue(), 0);
  EXPECT_EQ(gauge.GetLabel(), "Activity 0");
}

TEST(GaugeTest, APaintSentAfterAChangeDrawsAtOnceAndAnUnchangedValueNot) {
  TGaugeHost host;
  TGauge& gauge = host.Shown(0, 4);
  TPaintCounter counter;
  // The filter goes on after the window is shown, so paints delivered before that are not in the
  // count.
  gauge.GetHandle()->installEventFilter(&counter);

  gauge.SetValue(1);
  gauge.SendMessage(WM_PAINT);
  EXPECT_EQ(counter.Paints, 1);
  // The value is already 1, so nothing is left to draw and the WM_PAINT sent next must not raise
  // the count.
  gauge.SetValue(1);
  gauge.SendMessage(WM_PAINT);
  EXPECT_EQ(counter.Paints, 1);
  gauge.SetValue(2);
  gauge.SendMessage(WM_PAINT);
  EXPECT_EQ(counter.Paints, 2);
}

TEST(GaugeTest, TheBarIsBlueUpToTheValueOnTheParentsBackground) {
  TGaugeHost host;
  TGauge& gauge = host.Shown(0, 4);
  gauge.SetValue(1);  // a quarter of the bar
  const QImage picture = gauge.GetHandle()->grab().toImage();
  // The bar starts at x = 3 and is 240 - 6 = 234 wide. A quarter is 58, so blue ends near x = 61:
  // the samples at 5 and 59 are blue, the one at 63 is grey, and 237 is the first column right of
  // the bar.
  const int barLeft = 1 + 2, barWidth = 240 - 2 * (1 + 2);
  EXPECT_EQ(picture.pixelColor(barLeft + 2, 5), QColor(0, 0, 255));
  EXPECT_EQ(picture.pixelColor(barLeft + barWidth / 4 - 2, 30), QColor(0, 0, 255));
  EXPECT_EQ(picture.pixelColor(barLeft + barWidth / 4 + 2, 30), QColor(192, 192, 192));
  EXPECT_EQ(picture.pixelColor(237, 17), QColor(192, 192, 192));
}

// The box of the pixels in `area` that are neither colour of the bar's two
// parts, split at `split`: the label's.
QRect LabelBox(const QImage& image, const QRect& area, int split, QColor left, QColor right) {
  // Starts out null and grows by one pixel at a time; if no pixel differs it stays invalid, which
  // the caller asserts against.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != (x < split ? left : right))
        box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(GaugeTest, TheLabelSitsWhereTheToolkitCentresItInBothColours) {
  TGaugeHost host;
  TGauge& gauge = host.Shown(0, 2);
  gauge.SetValue(1);  // the bar's split runs through the label
  const QImage picture = gauge.GetHandle()->grab().toImage();
  const QRect bar = gauge.GetHandle()->rect().adjusted(3, 3, -3, -3);
  const int split = bar.left() + gauge.FilledWidth(1);
  const QColor blue(0, 0, 255), grey(192, 192, 192);
  const QRect drawn = LabelBox(picture, bar, split, blue, grey);
  ASSERT_TRUE(drawn.isValid());
  EXPECT_LT(drawn.left(), split);
  EXPECT_GT(drawn.right(), split);

  QImage expected(picture.size(), QImage::Format_RGB32);
  // The reference is Qt's own centred text with the same font and rectangle on plain grey. It has
  // no blue part, so LabelBox gets grey for both sides of the split.
  expected.fill(grey);
  {
    // The inner scope ends the painter before the image is read.
    QPainter painter(&expected);
    painter.setFont(gauge.GetHandle()->font());
    painter.setPen(Qt::black);
    painter.drawText(bar, Qt::AlignCenter, QString::fromStdString(gauge.GetLabel()));
  }
  const QRect shaped = LabelBox(expected, bar, split, grey, grey);
  EXPECT_NEAR(drawn.left(), shaped.left(), 1);
  EXPECT_NEAR(drawn.right(), shaped.right(), 1);
  EXPECT_NEAR(drawn.top(), shaped.top(), 1);
  EXPECT_NEAR(drawn.bottom(), shaped.bottom(), 1);
}

}  // namespace
