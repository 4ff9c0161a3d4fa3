/*
 * Checks how logged entries become a report and how a report becomes text. The rounding and
 * calendar rules are tried on plain values; the log tests store entries through the fixture, run
 * BuildReport over them and compare its rows and totals; the last tests lay out tables made by
 * hand as an aligned timesheet, tab-separated text and CSV. In the log tests CreateLog has to come
 * first, because AppendEntries and BuildReport are given no path and work on the current log.
 */
#include <gtest/gtest.h>

#include "log/log_options.h"
#include "log/log_report.h"
#include "log/report_range.h"
#include "log/report_table.h"
#include "tests/support/log_fixture.h"

namespace {

TEST(ReportRulesTest, RoundsEachDurationToItsStep) {
  // Nearest takes a half step up: 75 is two and a half steps of 30 and gives 90, while 7 lies just
  // below half of 15 and gives 0. A whole multiple stays put even under Up, and a step of 0 leaves
  // the minutes as they are.
  const struct {
    std::int64_t Minutes;
    int Step;
    TRoundMode Mode;
    std::int64_t Rounded;
  } cases[] = {
      {7, 15, TRoundMode::Up, 15},       {7, 15, TRoundMode::Nearest, 0},
      {7, 15, TRoundMode::Down, 0},      {8, 15, TRoundMode::Nearest, 15},
      {15, 15, TRoundMode::Up, 15},      {0, 30, TRoundMode::Up, 0},
      {61, 5, TRoundMode::Up, 65},       {62, 5, TRoundMode::Nearest, 60},
      {63, 5, TRoundMode::Nearest, 65},  {89, 30, TRoundMode::Down, 60},
      {75, 30, TRoundMode::Nearest, 90}, {44, 10, TRoundMode::Nearest, 40},
      {44, 0, TRoundMode::Up, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Minutes) + " by " + std::to_string(c.Step));
    EXPECT_EQ(RoundMinutes(c.Minutes, c.Step, c.Mode), c.Rounded);
  }
}

TEST(ReportRulesTest, IsoWeeksAndNamedRanges) {
  // Weekday counts from Monday as 0, so a Thursday is 3. An ISO week belongs to the year that
  // holds its Thursday, so the week's year is listed apart from the calendar year: 31 December
  // 2024 is a Tuesday in week 1 of 2025.
  const struct {
    int Day, Month, Year;
    int WeekYear, Week, Weekday;
  } cases[] = {
      {1, 1, 2026, 2026, 1, 3},     // a Thursday: week 1
      {29, 12, 2025, 2026, 1, 0},   // its Monday, still in 2025
      {28, 12, 2025, 2025, 52, 6},  // the Sunday before
      {1, 1, 2021, 2020, 53, 4},    // a Friday in the last week of 2020
      {2, 3, 2026, 2026, 10, 0},   {31, 12, 2024, 2025, 1, 1},
  };
  for (const auto& c : cases) {
    const TLogDate date = TLogDate::FromDayMonthYear(c.Day, c.Month, c.Year);
    int year, week;
    IsoWeek(date, year, week);
    EXPECT_EQ(year, c.WeekYear) << c.Day << "/" << c.Month << "/" << c.Year;
    EXPECT_EQ(week, c.Week) << c.Day << "/" << c.Month << "/" << c.Year;
    EXPECT_EQ(Weekday(date), c.Weekday) << c.Day << "/" << c.Month << "/" << c.Year;
  }
  // Both ends of a range are days inside it: the week of this Wednesday runs from Monday the 9th
  // to Sunday the 15th.
  const TLogDate wednesday = TLogDate::FromDayMonthYear(11, 3, 2026);
  EXPECT_EQ(WeekOf(wednesday).From, TLogDate::FromDayMonthYear(9, 3, 2026));
  EXPECT_EQ(WeekOf(wednesday).To, TLogDate::FromDayMonthYear(15, 3, 2026));
  EXPECT_EQ(WeekBefore(wednesday).From, TLogDate::FromDayMonthYear(2, 3, 2026));
  EXPECT_EQ(MonthOf(TLogDate::FromDayMonthYear(10, 2, 2024)).To,
            TLogDate::FromDayMonthYear(29, 2, 2024));
}

class ReportTest : public LogFixture {};

// A stop earlier than the start counts as past midnight: 24:00 less the 1:30 between 09:15 and
// 10:45 leaves 22:30. An entry that stops as it starts adds no minutes but is still counted, hence
// two entries in one row.
TEST_F(ReportTest, UsesTheSummarysDurationOfEachEntry) {
  CreateLog();
  // 10:45 to 09:15 typed: 22:30, as the summary adds it.
  AppendEntries(
      {MakeEntry(2, 3, 1995, 10, 45, 9, 15, "late"), MakeEntry(2, 3, 1995, 9, 0, 9, 0, "none")});
  const TReportResult result = BuildReport({});
  ASSERT_TRUE(result.Status.Ok()) << result.Status.Message();
  EXPECT_EQ(result.Report->Minutes, 22 * 60 + 30);
  EXPECT_EQ(result.Report->Entries, 2u);
  ASSERT_EQ(result.Report->Rows.size(), 1u);
  EXPECT_EQ(result.Report->Rows[0].Label, "Thu 02/03/1995");
}

// Days must be told apart by their whole date. If days 64 apart shared a total, 1 March (60 + 1)
// and 4 May (10 + 2) would merge into 73 minutes. The rows are expected in date order although the
// entries are stored mixed.
TEST_F(ReportTest, EntriesOutOfDateOrderCountOnTheirOwnDay) {
  CreateLog();
  // 1 March and 4 May 1995 lie 64 days apart, as do 2 March and 5 May.
  AppendEntries({MakeEntry(1, 3, 1995, 9, 0, 10, 0), MakeEntry(4, 5, 1995, 9, 0, 9, 10),
                 MakeEntry(2, 3, 1995, 9, 0, 9, 20), MakeEntry(5, 5, 1995, 9, 0, 9, 30),
                 MakeEntry(1, 3, 1995, 11, 0, 11, 1), MakeEntry(4, 5, 1995, 12, 0, 12, 2),
                 MakeEntry(2, 3, 1995, 13, 0, 13, 3)});
  const TReportResult result = BuildReport({});
  ASSERT_TRUE(result.Report) << result.Status.Message();
  std::vector<std::pair<std::string, std::int64_t>> rows;
  for (const TReportRow& row : result.Report->Rows)
    rows.emplace_back(row.Label, row.Minutes);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::int64_t>>{{"Wed 01/03/1995", 61},
                                                                     {"Thu 02/03/1995", 23},
                                                                     {"Thu 04/05/1995", 12},
                                                                     {"Fri 05/05/1995", 30}}));
  EXPECT_EQ(result.Report->Days.size(), 4u);
  EXPECT_EQ(result.Report->Minutes, 126);
}

TEST_F(ReportTest, CategoriesGroupRegardlessOfCaseUnderTheirFirstSpelling) {
  CreateLog();
  // The category is the text before the colon. "Client A" gathers 60 + 120 minutes across both
  // spellings; the other two entries have 30 each, which sets up the tie checked below.
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "Client A: one"),
                 MakeEntry(2, 3, 1995, 10, 0, 10, 30, "plain"),
                 MakeEntry(3, 3, 1995, 9, 0, 11, 0, "client a: two"),
                 MakeEntry(3, 3, 1995, 11, 0, 11, 30, "B\tC: three")});
  TReportQuery query;
  query.By = TReportGrouping::Category;
  const TReportResult result = BuildReport(query);
  ASSERT_TRUE(result.Report);
  const auto& rows = result.Report->Rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Label, "Client A");
  EXPECT_EQ(rows[0].Minutes, 180);
  EXPECT_EQ(rows[0].Entries, 2u);
  // Equal totals: in the order of their names, "(none)" first.
  EXPECT_EQ(rows[1].Label, kNoCategory);
  EXPECT_EQ(rows[2].Label, "B\tC");
  const TReportTable table = MakeReportTable(*result.Report, query.By);
  // A tab of a category would split its cell.
  EXPECT_EQ(table.Rows[2], (std::vector<std::string>{"B C", "1", "0:30"}));
  EXPECT_EQ(table.Totals, (std::vector<std::string>{"Total", "4", "4:00"}));
}

// A report is all or nothing: the second entry is sound, yet one bad tag leaves Report empty, so a
// partial total cannot pass for a whole one.
TEST_F(ReportTest, ADamagedLogGivesNoReport) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "one"), MakeEntry(2, 3, 1995, 10, 0, 11, 0)});
  std::string bytes = ReadFileBytes(path);
  bytes[LogOptions.FirstEntryPos] = 0x07;  // the first record's tag
  WriteFileBytes(path, bytes);
  const TReportResult result = BuildReport({});
  EXPECT_FALSE(result.Status.Ok());
  EXPECT_FALSE(result.Report);
}

TEST(ReportTableTest, TimesheetAlignsColumns) {
  TReportTable table;
  table.Header = {"Category", "Entries", "Total"};
  table.Rows = {{"Long category name", "12", "125:07"}, {"a b", "1", "0:05"}};
  table.Totals = {"Total", "13", "125:12"};
  // Each column is as wide as its longest cell, with two spaces between: 18 + 2 + 7 + 2 + 6 gives
  // rules of 35 dashes. The first column is aligned left, the others right.
  EXPECT_EQ(TimesheetText(table),
            "Category            Entries   Total\n"
            "-----------------------------------\n"
            "Long category name       12  125:07\n"
            "a b                       1    0:05\n"
            "-----------------------------------\n"
            "Total                    13  125:12\n");
  EXPECT_EQ(TabSeparatedText(table),
            "Category\tEntries\tTotal\nLong category name\t12\t125:07\na b\t1\t0:05\n"
            "Total\t13\t125:12\n");
}

TEST(ReportTableTest, CsvQuotesAsRfc4180AndWritesUtf8) {
  TReportTable table;
  table.Header = {"Category", "Entries", "Total"};
  // The byte E9 is an e with an acute accent in Latin-1 and becomes the two bytes C3 A9 in UTF-8.
  // A comma, quote or line break puts the cell in quotes, and quotes inside it are doubled.
  table.Rows = {{"Caf\xE9, \"Bar\"", "1", "0:05"}, {"two\r\nlines", "2", "1:00"}};
  table.Totals = {"Total", "3", "1:05"};
  EXPECT_EQ(CsvText(table),
            "Category,Entries,Total\r\n\"Caf\xC3\xA9, \"\"Bar\"\"\",1,0:05\r\n"
            "\"two\r\nlines\",2,1:00\r\nTotal,3,1:05\r\n");
}

}  // namespace
