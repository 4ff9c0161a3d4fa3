// Typed times on the days the clocks change: a skipped time is refused, a
// time shown twice is its first showing, and durations are the time that
// really passed.
#include <gtest/gtest.h>

#include "log/entry_check.h"
#include "log/local_time_gap.h"
#include "log/log_item.h"
#include "tests/support/log_fixture.h"

namespace {

// The days hold for 2026 only and follow from the rules in Zone: M3.5.0 is the last Sunday of
// March, which is 29 March in that year. A test that moves to another year needs other days.
struct TZoneDays {
  const char* Zone;
  int ForwardDay, ForwardMonth;  // 02:00 becomes 03:00
  int BackDay, BackMonth;        // 03:00 becomes 02:00
};

class DaylightSavingTest : public ::testing::TestWithParam<TZoneDays> {
 protected:
  // The zone is set before a test body runs, so the days and times in it are read as local time of
  // that zone.
  DaylightSavingTest() : Zone(GetParam().Zone) {}
  TTimeZoneScope Zone;
};

// Both the date and the times are taken on the current day, so a TClockScope for the wanted day
// must be alive when this is called.
TLogItem TypedToday(const char* start, const char* stop) {
  return TLogItem(TLogDate::Today(), TLogItem::ParseTime(start), TLogItem::ParseTime(stop), "");
}

TEST_P(DaylightSavingTest, ATimeTheClocksSkipIsRefused) {
  const TZoneDays& days = GetParam();
  TClockScope clock(days.ForwardDay, days.ForwardMonth, 2026, 12, 0, 0);
  // The typed date is 1 January, yet the time is refused: times are checked against the day the
  // clock shows, not against the date typed beside them.
  const std::optional<TEntryError> start = CheckEntryTexts("01/01/2026", "02:30 AM", "03:30 AM");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->Field, TEntryField::StartTime);
  EXPECT_EQ(start->Message,
            "The start time 02:30 AM does not exist today, as the clocks are put forward then, "
            "Please re-enter start time correctly");
  EXPECT_EQ(start->SelStart, 0);
  EXPECT_EQ(start->SelEnd, 8);
  // 02:00 is the first minute skipped. The start of 01:30 exists, so the check gets as far as the
  // stop time.
  const std::optional<TEntryError> stop = CheckEntryTexts("01/01/2026", "01:30 AM", "02:00 AM");
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->Field, TEntryField::StopTime);
  // 01:59 and 03:00 are the minutes on either side of the gap, and 02:30 PM is hour 14, which
  // shares only its digits with the skipped time.
  for (const char* time : {"01:59 AM", "03:00 AM", "02:30 PM"})
    EXPECT_FALSE(CheckTimeText(time, TEntryField::StartTime)) << time;

  // The same times on another day are fine.
  clock.Set(days.ForwardDay, days.ForwardMonth, 2025, 12, 0, 0);
  // In 2025 both zones change their clocks one day later in the month, so the same day and month
  // has no gap.
  EXPECT_FALSE(CheckEntryTexts("01/01/2026", "02:30 AM", "03:30 AM"));
}

TEST_P(DaylightSavingTest, ATimeShownTwiceIsItsFirstShowing) {
  const TZoneDays& days = GetParam();
  EXPECT_FALSE(local_time::Exists(days.ForwardDay, days.ForwardMonth, 2026, 2, 30));
  EXPECT_TRUE(local_time::Exists(days.BackDay, days.BackMonth, 2026, 2, 30));

  TClockScope clock(days.BackDay, days.BackMonth, 2026, 12, 0, 0);
  // Both times lie in the hour that is shown twice. They are accepted in this order because each
  // is taken at its first showing.
  EXPECT_FALSE(CheckEntryTexts("01/01/2026", "02:30 AM", "02:45 AM"));
  const TLogTime oneThirty = TLogItem::ParseTime("01:30 AM");
  const TLogTime twoThirty = TLogItem::ParseTime("02:30 AM");
  // From 01:30 to the first 02:30 is one hour; the second showing would give 7200 seconds.
  EXPECT_EQ(twoThirty.ToUnix() - oneThirty.ToUnix(), 3600);
  EXPECT_EQ(twoThirty.Hour(), 2);
  EXPECT_EQ(twoThirty.Minute(), 30);
}

// On the forward day 01:45 to 03:15 is 90 minutes by the clock less the 60 skipped, so 30. On the
// back day 01:30 to 03:30 is two hours by the clock plus the repeated one, so 3.
TEST_P(DaylightSavingTest, DurationsAreTheTimeThatReallyPassed) {
  const TZoneDays& days = GetParam();
  const struct {
    int Day, Month;
    const char* Start;
    const char* Stop;
    int Hours, Minutes;
  } cases[] = {
      {days.ForwardDay, days.ForwardMonth, "01:30 AM", "03:30 AM", 1, 0},
      {days.ForwardDay, days.ForwardMonth, "01:45 AM", "03:15 AM", 0, 30},
      {days.ForwardDay, days.ForwardMonth, "09:00 AM", "05:00 PM", 8, 0},
      {days.BackDay, days.BackMonth, "01:30 AM", "03:30 AM", 3, 0},
      {days.BackDay, days.BackMonth, "02:30 AM", "02:45 AM", 0, 15},
      // 24:59 passed, more than a duration holds: the clocks' difference.
      {days.BackDay, days.BackMonth, "12:00 AM", "11:59 PM", 23, 59},
      {1, 1, "01:30 AM", "03:30 AM", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Day) + "/" + std::to_string(c.Month) + " " + c.Start);
    TClockScope clock(c.Day, c.Month, 2026, 12, 0, 0);
    const TLogItem entry = TypedToday(c.Start, c.Stop);
    const TDuration duration = entry.Duration();
    EXPECT_EQ(duration.Hours, c.Hours);
    EXPECT_EQ(duration.Minutes, c.Minutes);
    // The line shown in the list must carry the same figure as Duration(), not the plain
    // difference of the two clock times.
    const std::string line = entry.ListLine(true);
    EXPECT_NE(line.find(FormatHoursMinutes(c.Hours, c.Minutes, 2) + "    |"), std::string::npos)
        << line;
  }
}

// One zone lies north and one south of the equator, so the forward change comes in March for the
// first and in October for the second. In these strings the sign is reversed: CET-1 is one hour
// ahead of UTC.
INSTANTIATE_TEST_SUITE_P(Zones, DaylightSavingTest,
                         ::testing::Values(TZoneDays{"CET-1CEST,M3.5.0,M10.5.0/3", 29, 3, 25, 10},
                                           TZoneDays{"AEST-10AEDT,M10.1.0,M4.1.0/3", 4, 10, 5, 4}));

}  // namespace
