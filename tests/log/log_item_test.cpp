/*
 * Checks a single log entry: how its times and dates are parsed and shown, how long it lasts, and
 * how it looks as a list line and as an export record. Most tests run a table of inputs and
 * expected results through one function. The last one fixes the order of entries, which sorting a
 * log depends on.
 */
#include <gtest/gtest.h>

#include "log/log_item.h"
#include "log/text_stream.h"
#include "tests/support/log_fixture.h"

namespace {

class LogItemTest : public LogFixture {};

TEST_F(LogItemTest, TimeTextIsTwelveHour) {
  // Midnight and noon are the edges of the twelve-hour clock: hour 0 is shown as 12 AM and hour 12
  // as 12 PM, while 13 becomes 01 PM.
  const struct {
    int Hour, Minute;
    const char* Text;
  } cases[] = {{0, 5, "12:05 AM"}, {12, 0, "12:00 PM"},  {13, 30, "01:30 PM"},
               {9, 7, "09:07 AM"}, {23, 59, "11:59 PM"}, {11, 59, "11:59 AM"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TLogItem::TimeText(TLogTime::FromTimeOfDay(c.Hour, c.Minute, 0)), c.Text);
  }
}

TEST_F(LogItemTest, ParseTimeReadsTheSuffix) {
  // PM adds 12 hours except at 12, and 12 AM becomes hour 0. A suffix that is neither, as in
  // "07:45 XY", leaves the hour as typed.
  const struct {
    const char* Text;
    int Hour, Minute;
  } cases[] = {{"12:15 AM", 0, 15},
               {"12:15 PM", 12, 15},
               {"01:00 PM", 13, 0},
               {"07:45 XY", 7, 45},
               {"11:59 PM", 23, 59}};
  for (const auto& c : cases) {
    const TLogTime t = TLogItem::ParseTime(c.Text);
    EXPECT_EQ(t.Hour(), c.Hour) << c.Text;
    EXPECT_EQ(t.Minute(), c.Minute) << c.Text;
    EXPECT_EQ(t.Second(), 0) << c.Text;
    // A typed time carries the day on which it was typed.
    EXPECT_EQ(t, TLogTime::FromTimeOfDay(c.Hour, c.Minute, 0)) << c.Text;
  }
}

TEST_F(LogItemTest, ParseDateAndDateText) {
  TLogItem item;
  item.ParseDate("29/02/1996");
  EXPECT_EQ(item.DateText(), "29/02/1996");
  // A year below 100 is taken into the 1900s, so 0095 becomes 1995.
  item.ParseDate("05/03/0095");
  EXPECT_EQ(item.DateText(), "05/03/1995");
  // 1900 was no leap year, being divisible by 100 but not by 400. A date that does not exist
  // leaves the item with an invalid date.
  item.ParseDate("29/02/1900");
  EXPECT_FALSE(item.Date.IsValid());
  item.ParseDate("31/04/1995");
  EXPECT_FALSE(item.Date.IsValid());
}

TEST_F(LogItemTest, StartDropsTheSeconds) {
  // The test clock stands at 09:14:37, so a start of 09:14:00 shows that the seconds were cut and
  // not rounded.
  Clock.Set(2, 3, 1995, 9, 14, 37);
  TLogItem item;
  item.Activity = "kept";
  item.Start();
  EXPECT_EQ(item.Date, TLogDate::FromDayMonthYear(2, 3, 1995));
  EXPECT_EQ(item.StartTime, TLogTime::FromLocal(2, 3, 1995, 9, 14, 0));
  EXPECT_EQ(item.Activity, "kept");
}

TEST_F(LogItemTest, DurationWrapsAroundTheDay) {
  // A stop before the start counts as the next day: from 10:45 to 09:15 is -90 minutes, and adding
  // 1440 gives 1350, or 22:30. Equal times give 0, not a full day.
  const struct {
    int StartHour, StartMinute, StopHour, StopMinute, Hours, Minutes;
  } cases[] = {{9, 50, 10, 20, 0, 30},
               {22, 10, 23, 59, 1, 49},
               {10, 45, 9, 15, 22, 30},
               {9, 14, 9, 14, 0, 0},
               {9, 14, 10, 2, 0, 48}};
  for (const auto& c : cases) {
    const TDuration d =
        MakeEntry(2, 3, 1995, c.StartHour, c.StartMinute, c.StopHour, c.StopMinute).Duration();
    EXPECT_EQ(d.Hours, c.Hours);
    EXPECT_EQ(d.Minutes, c.Minutes);
  }
}

TEST_F(LogItemTest, ListLineCutsTheText) {
  const std::string prefix = "02/03/1995 | 09:00 AM | 10:30 AM | ";
  // The text ends at the first line break or after 25 characters, whichever comes first. Dots
  // follow once if anything was cut, so exactly 25 characters stay without them.
  const struct {
    std::string Activity, Shown;
  } cases[] = {
      {std::string(25, 'a'), std::string(25, 'a')},
      {std::string(26, 'a'), std::string(25, 'a') + "..."},
      {"abc\r\nsecond line", "abc..."},
      {"\r\nsecond", "..."},
      {"", ""},
      {std::string(30, 'b') + "\r\nx", std::string(25, 'b') + "..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeEntry(2, 3, 1995, 9, 0, 10, 30, c.Activity).ListLine(false), prefix + c.Shown);
  }
}

TEST_F(LogItemTest, ListLineBarsStandWhereTheHeaderBandHasThem) {
  const std::string line = MakeEntry(2, 3, 1995, 13, 5, 14, 0, "Call").ListLine(true);
  EXPECT_EQ(line, "02/03/1995 | 01:05 PM | 02:00 PM | 00:55    | Call");
  // The date fills columns 0 to 9, which puts the first bar at 11. Each later column is 8
  // characters wide with a space on both sides, so the bars follow at steps of 11.
  for (std::size_t bar : {11u, 22u, 33u, 44u})
    EXPECT_EQ(line[bar], '|') << bar;
}

TEST_F(LogItemTest, ExportLine) {
  // A removed line break leaves "; " even when nothing follows it. A delimiter inside the activity
  // is written as it is, without quotes.
  const struct {
    std::string Activity;
    bool RemoveReturns, IncludeDuration;
    std::string Bytes;
  } cases[] = {
      {"Design review", false, true, "02/03/1995,09:00 AM,10:30 AM,1:30,Design review\r\n"},
      {"Design review", false, false, "02/03/1995,09:00 AM,10:30 AM,Design review\r\n"},
      {"alpha\r\nbeta", true, false, "02/03/1995,09:00 AM,10:30 AM,alpha; beta\r\n"},
      {"alpha\r\n", true, false, "02/03/1995,09:00 AM,10:30 AM,alpha; \r\n"},
      // The line feed of a kept line break gains a carriage return of its own.
      {"alpha\r\nbeta", false, false, "02/03/1995,09:00 AM,10:30 AM,alpha\r\r\nbeta\r\n"},
      {"a,b", false, false, "02/03/1995,09:00 AM,10:30 AM,a,b\r\n"},
  };
  for (const auto& c : cases) {
    TTextStream out;
    local_time::TPassClock clock;
    // The braces give the field delimiter, the record delimiter, RemoveReturns and
    // IncludeDuration, in that order.
    WriteExportRecord(out, MakeEntry(2, 3, 1995, 9, 0, 10, 30, c.Activity).View(),
                      {',', '\n', c.RemoveReturns, c.IncludeDuration}, clock);
    EXPECT_EQ(out.Text(), c.Bytes);
  }
}

TEST_F(LogItemTest, OrderComparesDateThenStartAsWholeValues) {
  const TLogItem morning = MakeEntry(2, 3, 1995, 9, 0, 10, 0);
  const TLogItem evening = MakeEntry(2, 3, 1995, 18, 0, 19, 0);
  const TLogItem nextDay = MakeEntry(3, 3, 1995, 1, 0, 2, 0);
  EXPECT_TRUE(morning < evening);
  EXPECT_FALSE(evening < morning);
  EXPECT_TRUE(evening < nextDay);
  // Typed on a later day for an earlier date: its start carries the typing day.
  TLogItem typed = morning;
  // The start now lies on 5 March, later than the evening of 2 March, although 08:00 is the
  // earlier hour. The entry's own date is still compared first, which keeps it before nextDay.
  typed.StartTime = TLogTime::FromLocal(5, 3, 1995, 8, 0, 0);
  EXPECT_TRUE(evening < typed);
  EXPECT_TRUE(typed < nextDay);
  // An entry must not sort before itself: the standard sorting algorithms require a strict order.
  EXPECT_FALSE(morning < morning);
}

}  // namespace
