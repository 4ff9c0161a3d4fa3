#include <gtest/gtest.h>

#include "log/local_time.h"
#include "log/log_date.h"
#include "log/log_time.h"
#include "platform/core/clock.h"
#include "tests/support/log_fixture.h"

namespace {

TEST(LogDateTest, JulianDayNumbers) {
  EXPECT_EQ(TLogDate::FromDayMonthYear(1, 1, 1901).Value(), TLogDate::kDay1901);
  EXPECT_EQ(TLogDate::FromDayMonthYear(1, 1, 2000).Value(), 2451545u);
  EXPECT_EQ(TLogDate::FromDayMonthYear(5, 3, 95), TLogDate::FromDayMonthYear(5, 3, 1995));
}

TEST(LogDateTest, ValidityFollowsTheCalendar) {
  struct Case {
    int Day, Month, Year;
    bool Valid;
  };
  const Case cases[] = {
      {29, 2, 1996, true},  {29, 2, 2000, true},  {29, 2, 1900, false},
      {29, 2, 2023, false}, {31, 4, 1995, false}, {30, 4, 1995, true},
      {0, 5, 1995, false},  {1, 13, 1995, false}, {31, 12, 2037, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TLogDate::FromDayMonthYear(c.Day, c.Month, c.Year).IsValid(), c.Valid)
        << c.Day << "/" << c.Month << "/" << c.Year;
  }
}

TEST(LogDateTest, SplitGivesBackTheCalendarDay) {
  for (std::uint32_t jdn = TLogDate::kDay1901; jdn < TLogDate::kDay1901 + 50000; jdn += 7) {
    int d, m, y;
    TLogDate(jdn).Split(d, m, y);
    ASSERT_EQ(TLogDate::FromDayMonthYear(d, m, y).Value(), jdn);
  }
}

TEST(LogTimeTest, RangeStartsIn1901) {
  TTimeZoneScope zone("UTC0");
  EXPECT_EQ(TLogTime::FromLocal(1, 1, 1901, 0, 0, 0).Value(), 0u);
  EXPECT_EQ(TLogTime::FromLocal(1, 1, 1970, 0, 0, 0).Value(), 2177452800u);
}

// Local hours follow TZ, daylight saving included; a value made and read in
// one zone gives back its hour and minute.
TEST(LogTimeTest, LocalTimeAcrossDaylightSavingChange) {
  struct Case {
    const char* Tz;
    int Day, Month, Year;  // a day on which the clocks change
    int UtcOffsetBeforeHours, UtcOffsetAfterHours;
  };
  const Case cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 31, 3, 2024, 1, 2},
      {"EST5EDT,M3.2.0,M11.1.0", 3, 11, 2024, -4, -5},
  };
  for (const Case& c : cases) {
    TTimeZoneScope zone(c.Tz);
    TClockScope clock(c.Day, c.Month, c.Year, 12, 0, 0);
    const TLogTime early = TLogTime::FromTimeOfDay(0, 30, 0);
    const TLogTime late = TLogTime::FromTimeOfDay(4, 15, 0);
    EXPECT_EQ(early.Hour(), 0) << c.Tz;
    EXPECT_EQ(early.Minute(), 30) << c.Tz;
    EXPECT_EQ(late.Hour(), 4) << c.Tz;
    EXPECT_EQ(late.Minute(), 15) << c.Tz;
    // The wall clocks moved between the two, so the time that passed differs
    // from what they show by the change of offset.
    EXPECT_EQ(static_cast<long>(late.Value()) - static_cast<long>(early.Value()),
              (3 * 3600 + 45 * 60) - (c.UtcOffsetAfterHours - c.UtcOffsetBeforeHours) * 3600)
        << c.Tz;
  }
}

TEST(LogTimeTest, TodayAndNowFollowTheClock) {
  TTimeZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
  // 03:30 UTC on 2 March 1995 is still 1 March in New York.
  SetClock([] { return TLogTime::FromLocal(1, 3, 1995, 22, 30, 0).ToUnix(); });
  EXPECT_EQ(TLogDate::Today(), TLogDate::FromDayMonthYear(1, 3, 1995));
  EXPECT_EQ(TLogTime::Now().Hour(), 22);
  SetClock({});
}

}  // namespace

namespace {

// Hours and minutes come from a cached offset per day; they must agree with
// the C library's local time at every instant, around the changes too.
TEST(LocalTimeTest, CachedHourAndMinuteMatchTheCLibrary) {
  for (const char* tz : {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "UTC0",
                         "<+0530>-5:30", "<-0930>9:30"}) {
    TTimeZoneScope zone(tz);
    const std::int64_t from = TLogTime::FromLocal(1, 1, 2024, 0, 0, 0).ToUnix();
    local_time::TPassClock clock;
    for (std::int64_t t = from; t < from + 2 * 366 * 86400; t += 1777) {
      int hour, minute;
      clock.HourMinute(t, hour, minute);
      const std::tm local = local_time::FromUnix(t);
      ASSERT_EQ(hour, local.tm_hour) << tz << " at " << t;
      ASSERT_EQ(minute, local.tm_min) << tz << " at " << t;
    }
  }
}

}  // namespace

namespace {

// The clock of a pass against the C library on the days of both changes of
// a year, minute by minute, walking the days forwards as a pass does and
// backwards, so that each day is also learnt without the day before it.
TEST(LocalTimeTest, PassClockFollowsBothChangesOfAYear) {
  struct Case {
    const char* Tz;
    int SpringDay, SpringMonth, AutumnDay, AutumnMonth;  // in 2024
  };
  const Case cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 31, 3, 27, 10},
      // South of the equator the clocks go forward in October.
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 6, 10, 7, 4},
      // Both changes at midnight UTC, the first instant of a UTC day.
      {"<+01>-1<+02>,M3.5.0/1,M10.5.0/2", 31, 3, 27, 10},
  };
  for (const Case& c : cases) {
    TTimeZoneScope zone(c.Tz);
    for (const auto& [day, month] :
         {std::pair{c.SpringDay, c.SpringMonth}, std::pair{c.AutumnDay, c.AutumnMonth}}) {
      const std::int64_t noon = TLogTime::FromLocal(day, month, 2024, 12, 0, 0).ToUnix();
      const std::int64_t from = noon - 2 * 86400;
      const std::int64_t to = noon + 2 * 86400;
      // The clocks did change that day.
      ASSERT_NE(local_time::FromUnix(from).tm_isdst, local_time::FromUnix(to).tm_isdst) << c.Tz;
      for (const bool forwards : {true, false}) {
        local_time::TPassClock clock;
        for (std::int64_t step = 0; step <= to - from; step += 60) {
          const std::int64_t t = forwards ? from + step : to - step;
          int hour, minute;
          clock.HourMinute(t, hour, minute);
          const std::tm local = local_time::FromUnix(t);
          ASSERT_EQ(hour * 60 + minute, local.tm_hour * 60 + local.tm_min)
              << c.Tz << " at " << t << (forwards ? " forwards" : " backwards");
        }
      }
    }
  }
}

// Each pass reads the zone when it starts.
TEST(LocalTimeTest, APassClockTakesTheZoneInForceWhenItIsMade) {
  const std::int64_t t = 1'700'000'000;  // 14 November 2023, 22:13:20 UTC
  int hour, minute;
  {
    TTimeZoneScope zone("UTC0");
    local_time::TPassClock clock;
    clock.HourMinute(t, hour, minute);
    EXPECT_EQ(hour, 22);
  }
  TTimeZoneScope zone("<+0530>-5:30");
  local_time::TPassClock clock;
  clock.HourMinute(t, hour, minute);
  EXPECT_EQ(hour * 60 + minute, 3 * 60 + 43);
}

}  // namespace
