#include <gtest/gtest.h>

#include "platform/gui/gauge.h"
#include "platform/gui/system_metrics.h"
#include "tests/ui/gauge_recorder.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/gauge_window.h"

namespace {

class GaugeWindowTest : public UiFixture {};

TEST_F(GaugeWindowTest, SitsBelowTheCentreOfTheScreen) {
  SetScreenSizeForTesting(TSize(640, 480));
  auto owner = StartMainWindow();
  TGaugeWindow gauge(owner.get(), "Sorting Log", 10);
  EXPECT_EQ(gauge.Attr.X, 180);
  EXPECT_EQ(gauge.Attr.Y, 203);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  EXPECT_EQ(gauge.GetWindowRect().TopLeft(), TPoint(180, 203));
  EXPECT_EQ(gauge.GetCaption(), "Sorting Log");
}

TEST_F(GaugeWindowTest, CountsEntriesWithinItsRange) {
  auto owner = StartMainWindow();
  const struct {
    int maximum;
    int value;
    int shown;
    const char* label;
  } cases[] = {
      {0, 0, 0, "Activity 0"},  // an empty log: the range becomes 0 to 1
      {10, 5, 5, "Activity 5"},
      {10, 25, 10, "Activity 10"},
      {10, -3, 0, "Activity 0"},
  };
  for (const auto& c : cases) {
    TGaugeWindow gauge(owner.get(), "Loading Activities", c.maximum);
    ASSERT_TRUE(gauge.Create());
    gauge.ShowWindow(SW_SHOW);
    EXPECT_EQ(gauge.GetGauge().GetValue(), 0);
    int low, high;
    gauge.GetGauge().GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, c.maximum > 0 ? c.maximum : 1);
    gauge.SetGaugeValue(c.value);
    EXPECT_EQ(gauge.GetGauge().GetValue(), c.shown);
    EXPECT_EQ(gauge.GetGauge().GetLabel(), c.label);
  }
}

TEST_F(GaugeWindowTest, TheSameValueTwicePaintsOnce) {
  auto owner = StartMainWindow();
  TGaugeRecorder recorder;
  TGaugeWindow gauge(owner.get(), "Calculating Duration", 10);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  const std::size_t before = recorder.Paints().size();
  gauge.SetGaugeValue(5);
  const std::size_t once = recorder.Paints().size();
  gauge.SetGaugeValue(5);
  EXPECT_EQ(once, before + 1);
  EXPECT_EQ(recorder.Paints().size(), once);
  EXPECT_EQ(recorder.Paints().back().Value, 5);
}

// A paint costs as much as thousands of entries: a long pass paints the bar
// each time it has moved by a twentieth of its width, and the ends.
TEST_F(GaugeWindowTest, ALongPassPaintsTheBarInTwentiethsAndItsEnds) {
  auto owner = StartMainWindow();
  TGaugeRecorder recorder;
  const int maximum = 200000;
  TGaugeWindow gauge(owner.get(), "Exporting Activity Log", maximum);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  for (int value = 1; value <= maximum; ++value)
    gauge.SetGaugeValue(value);
  const std::vector<int> shown = recorder.Shown("Exporting Activity Log");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), maximum);
  EXPECT_LT(shown.size(), 2000u);
  const TGauge& bar = gauge.GetGauge();
  const int step = bar.FilledWidth(maximum) / 20;
  int moves = 0;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const int moved = bar.FilledWidth(shown[i]) - bar.FilledWidth(shown[i - 1]);
    EXPECT_LE(moved, step) << "painted late, at " << shown[i];
    moves += moved > 0;
  }
  EXPECT_GE(moves, 20);
}

// A pass that counts back down, as the sort's writing does, is painted the
// same way, down to 0.
TEST_F(GaugeWindowTest, CountingDownPaintsTheBarInTwentieths) {
  auto owner = StartMainWindow();
  TGaugeRecorder recorder;
  const int maximum = 100000;
  TGaugeWindow gauge(owner.get(), "Sorting Log", maximum);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  for (int value = 1; value <= maximum; ++value)
    gauge.SetGaugeValue(value);
  const std::size_t up = recorder.Shown("Sorting Log").size();
  for (int value = maximum - 1; value >= 0; --value)
    gauge.SetGaugeValue(value);
  const std::vector<int> shown = recorder.Shown("Sorting Log");
  ASSERT_GT(shown.size(), up + 19);
  EXPECT_EQ(shown.back(), 0);
  const TGauge& bar = gauge.GetGauge();
  const int step = bar.FilledWidth(maximum) / 20;
  for (std::size_t i = up; i < shown.size(); ++i)
    EXPECT_LE(bar.FilledWidth(shown[i - 1]) - bar.FilledWidth(shown[i]), step) << shown[i];
}

}  // namespace
