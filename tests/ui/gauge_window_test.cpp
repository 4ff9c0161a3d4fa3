/*
 * Sets values on a progress window and checks where it sits, how it limits and labels them, and
 * how often it really paints. The tests that count paints make a recorder before the window is
 * shown, so the first paint at 0 is in the record. They then step the value in a loop, with no
 * event loop of their own, and compare the values painted with the steps made or with the time the
 * loop took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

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
  // The constructor has already worked out the place, so the screen size must be set before it;
  // the real rectangle is compared after Create.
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
    int Maximum;
    int Value;
    int Shown;
    const char* Label;
  } cases[] = {
      {0, 0, 0, "Activity 0"},  // an empty log: the range becomes 0 to 1
      {10, 5, 5, "Activity 5"},
      {10, 25, 10, "Activity 10"},
      {10, -3, 0, "Activity 0"},
  };
  for (const auto& c : cases) {
    TGaugeWindow gauge(owner.get(), "Loading Activities", c.Maximum);
    ASSERT_TRUE(gauge.Create());
    gauge.ShowWindow(SW_SHOW);
    EXPECT_EQ(gauge.GetGauge().GetValue(), 0);
    int low, high;
    gauge.GetGauge().GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, c.Maximum > 0 ? c.Maximum : 1);
    // 25 in a range of 10 is held at 10 and -3 at 0, and the label shows the held value, not the
    // one passed.
    gauge.SetGaugeValue(c.Value);
    EXPECT_EQ(gauge.GetGauge().GetValue(), c.Shown);
    EXPECT_EQ(gauge.GetGauge().GetLabel(), c.Label);
  }
}

TEST_F(GaugeWindowTest, TheSameValueTwicePaintsOnce) {
  auto owner = StartMainWindow();
  TGaugeRecorder recorder;
  TGaugeWindow gauge(owner.get(), "Calculating Duration", 10);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  // Showing the window may have painted already, so the checks below use the difference from this
  // count.
  const std::size_t before = recorder.Paints().size();
  gauge.SetGaugeValue(5);
  const std::size_t once = recorder.Paints().size();
  gauge.SetGaugeValue(5);
  // The count is taken right after the call, so the paint must be done by the time SetGaugeValue
  // returns.
  EXPECT_EQ(once, before + 1);
  EXPECT_EQ(recorder.Paints().size(), once);
  EXPECT_EQ(recorder.Paints().back().Value, 5);
}

// Steps of a pass up to the maximum and back down, as the sort's read and
// write do.
void StepUpAndDown(TGaugeWindow& gauge, int maximum) {
  for (int value = 1; value <= maximum; ++value)
    gauge.SetGaugeValue(value);
  // Starts one below the maximum, where the first loop ended: for 2 the values are 1, 2, 1, 0.
  for (int value = maximum - 1; value >= 0; --value)
    gauge.SetGaugeValue(value);
}

// Each entry of a short log is a twentieth of the bar or more: all are seen.
TEST_F(GaugeWindowTest, AShortRangeShowsEveryStep) {
  auto owner = StartMainWindow();
  for (const int maximum : {1, 2, 20}) {
    // Each round needs its own recorder, as the windows share a caption and their values would run
    // together.
    TGaugeRecorder recorder;
    TGaugeWindow gauge(owner.get(), "Sorting Log", maximum);
    ASSERT_TRUE(gauge.Create());
    gauge.ShowWindow(SW_SHOW);
    StepUpAndDown(gauge, maximum);
    // The leading 0 comes from showing the window: for a maximum of 2 the list is 0, 1, 2, 1, 0.
    std::vector<int> expected;
    for (int value = 0; value <= maximum; ++value)
      expected.push_back(value);
    for (int value = maximum - 1; value >= 0; --value)
      expected.push_back(value);
    EXPECT_EQ(recorder.Shown("Sorting Log"), expected) << maximum;
  }
}

// A paint costs as much as thousands of entries: a longer range is painted
// at its ends and at most once in a thirtieth of a second between them.
TEST_F(GaugeWindowTest, AFastLongPassPaintsLittleBeyondItsEnds) {
  auto owner = StartMainWindow();
  // 21 is one more than the longest range of the test above, which has to show every step.
  for (const int maximum : {21, 200000}) {
    TGaugeRecorder recorder;
    TGaugeWindow gauge(owner.get(), "Exporting Activity Log", maximum);
    ASSERT_TRUE(gauge.Create());
    gauge.ShowWindow(SW_SHOW);
    const auto start = std::chrono::steady_clock::now();
    StepUpAndDown(gauge, maximum);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::vector<int> shown = recorder.Shown("Exporting Activity Log");
    // The three are the 0 on showing, the maximum and the final 0. Stopping here on fewer also
    // keeps the unsigned subtraction below from wrapping.
    ASSERT_GE(shown.size(), 3u) << maximum;
    EXPECT_EQ(shown.front(), 0);
    EXPECT_NE(std::find(shown.begin(), shown.end(), maximum), shown.end()) << maximum;
    EXPECT_EQ(shown.back(), 0);
    // The division rounds down: a pass of 70 ms gives 2, and the one added below allows for the
    // part of an interval left over.
    const auto between = static_cast<std::size_t>(elapsed / std::chrono::milliseconds(33));
    EXPECT_LE(shown.size() - 3, between + 1) << maximum << " in " << elapsed.count() << " ns";
  }
}

// A pass long enough to watch moves the bar all along, not only at its ends.
TEST_F(GaugeWindowTest, ASlowPassMovesTheBarAboutThirtyTimesASecond) {
  auto owner = StartMainWindow();
  TGaugeRecorder recorder;
  const int maximum = 100000;
  TGaugeWindow gauge(owner.get(), "Calculating Duration", maximum);
  ASSERT_TRUE(gauge.Create());
  gauge.ShowWindow(SW_SHOW);
  const auto start = std::chrono::steady_clock::now();
  // The wait is measured from the start of the pass and not from the last entry, so time lost in a
  // paint is made up by the entries after it.
  for (int value = 1; value <= maximum; ++value) {
    // 3 µs an entry: 0.3 s in all.
    while (std::chrono::steady_clock::now() - start < value * std::chrono::microseconds(3)) {
    }
    gauge.SetGaugeValue(value);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const std::vector<int> shown = recorder.Shown("Calculating Duration");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), maximum);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // Takes off the 0 and the maximum, which are painted whatever the time; the size check above
  // keeps this from wrapping.
  const std::size_t between = shown.size() - 2;
  // 0.3 s holds nine whole intervals of 33 ms, so four leaves room for a slow machine.
  EXPECT_GE(between, 4u);
  EXPECT_LE(between, static_cast<std::size_t>(elapsed / std::chrono::milliseconds(33)) + 1);
}

}  // namespace
