/*
 * Checks the report command's grouping, date ranges, rounding, filters, output formats and
 * refusals against one fixed log. SetUp writes the entries through the store and sets the clock,
 * on which the named ranges such as --week depend. Most tests go through TwoWeeks, which limits
 * the report to the nine entries of the two middle weeks, and compare either the whole output or
 * just its total through LastLine. Those nine entries come to 602 minutes, or 10:02.
 */
#include "log/log_options.h"
#include "log/log_store.h"
#include "tests/cli/cli_fixture.h"

namespace {

// Two weeks, Monday 2 to Sunday 15 March 2026 (ISO weeks 10 and 11), with an
// entry before and after them. The totals in the tests are worked out by hand
// from the minutes noted here.
class ReportCommandTest : public CliTest {
 protected:
  void SetUp() override {
    // Wednesday the 11th has no entry, so --today reports nothing while --week and --month find
    // some.
    Clock.Set(11, 3, 2026, 12, 0, 0);  // a Wednesday of week 11
    CreateLog("two.kvo", "Website", "Ann");
    AppendEntries({
        MakeEntry(27, 2, 2026, 9, 0, 10, 0, "Admin: invoices"),               // 60
        MakeEntry(2, 3, 2026, 9, 0, 11, 30, "Client A: design #ux"),          // 150
        MakeEntry(2, 3, 2026, 13, 0, 13, 7, "Client A: call"),                // 7
        MakeEntry(3, 3, 2026, 10, 0, 12, 0, "Client B: build #backend"),      // 120
        MakeEntry(5, 3, 2026, 14, 10, 15, 0, "Admin: mail"),                  // 50
        MakeEntry(7, 3, 2026, 8, 0, 8, 20, "Reading"),                        // 20
        MakeEntry(9, 3, 2026, 9, 0, 12, 0, "Client A: review #ux #backend"),  // 180
        MakeEntry(10, 3, 2026, 16, 0, 16, 44, "Client B: fix"),               // 44
        MakeEntry(12, 3, 2026, 9, 0, 9, 1, "client a: note"),                 // 1
        MakeEntry(15, 3, 2026, 10, 0, 10, 30, "Reading #ux"),                 // 30
        MakeEntry(1, 4, 2026, 9, 0, 10, 0, "Client B: plan"),                 // 60
    });
    ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
  }

  // The report over the two weeks with `more` options.
  TCliRun TwoWeeks(std::vector<std::string> more) {
    // Both end dates lie on days with entries, so the expected totals also show that the range
    // includes its first and last day.
    std::vector<std::string> args = {"report",     "@two.kvo", "--from",
                                     "02/03/2026", "--to",     "15/03/2026"};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }
};

// The last line of a timesheet, or the last record of a CSV.
std::string LastLine(const std::string& text) {
  // CSV records end in CR LF and timesheet lines in LF, so both characters are stripped. If no
  // newline is left, find_last_of gives npos, and npos + 1 wraps to 0, which returns the whole
  // text.
  std::string body = text;
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
    body.pop_back();
  return body.substr(body.find_last_of('\n') + 1);
}

TEST_F(ReportCommandTest, ByDayIsATimesheetOfTheDaysWithEntries) {
  const TCliRun run = TwoWeeks({});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // Days without entries, such as Wednesday the 4th, get no row. Monday the 2nd adds its two
  // entries, 150 + 7 = 157 minutes, or 2:37.
  EXPECT_EQ(run.Out,
            "Website\n"
            "From 02/03/2026 to 15/03/2026\n"
            "\n"
            "Day             Entries  Total\n"
            "------------------------------\n"
            "Mon 02/03/2026        2   2:37\n"
            "Tue 03/03/2026        1   2:00\n"
            "Thu 05/03/2026        1   0:50\n"
            "Sat 07/03/2026        1   0:20\n"
            "Mon 09/03/2026        1   3:00\n"
            "Tue 10/03/2026        1   0:44\n"
            "Thu 12/03/2026        1   0:01\n"
            "Sun 15/03/2026        1   0:30\n"
            "------------------------------\n"
            "Total                 9  10:02\n");
  EXPECT_EQ(run.Err, "");
}

TEST_F(ReportCommandTest, ByWeekHasAColumnPerWeekdayAndTotalsBothWays) {
  const TCliRun run = TwoWeeks({"--by", "week"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The title lines are skipped by searching for "Week", which "Website" does not contain. Empty
  // weekdays print 0:00 here instead of being left out. Monday's column gives 157 + 180 = 337
  // minutes, or 5:37, and the weeks give 347 + 255 = 602.
  EXPECT_EQ(run.Out.substr(run.Out.find("Week")),
            "Week       Mon   Tue   Wed   Thu   Fri   Sat   Sun  Total\n"
            "---------------------------------------------------------\n"
            "2026-W10  2:37  2:00  0:00  0:50  0:00  0:20  0:00   5:47\n"
            "2026-W11  3:00  0:44  0:00  0:01  0:00  0:00  0:30   4:15\n"
            "---------------------------------------------------------\n"
            "Total     5:37  2:44  0:00  0:51  0:00  0:20  0:30  10:02\n");
}

TEST_F(ReportCommandTest, ByMonthAndByCategoryOverTheWholeLog) {
  TCliRun run = Run({"report", "@two.kvo", "--by", "month", "--format", "csv"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // Without a range the February and April entries count too: 60 + 602 + 60 = 722 minutes, or
  // 12:02.
  EXPECT_EQ(run.Out,
            "Month,Entries,Total\r\n02/2026,1,1:00\r\n03/2026,9,10:02\r\n04/2026,1,1:00\r\n"
            "Total,11,12:02\r\n");

  run = TwoWeeks({"--by", "category", "--format", "csv"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The category is the text before the colon, compared without regard to case, so "client a:
  // note" joins Client A: 150 + 7 + 180 + 1 = 338 minutes, or 5:38. The two "Reading" entries have
  // no colon and fall under (none). The rows run from the largest total down.
  EXPECT_EQ(run.Out,
            "Category,Entries,Total\r\nClient A,4,5:38\r\nClient B,2,2:44\r\n(none),2,0:50\r\n"
            "Admin,1,0:50\r\nTotal,9,10:02\r\n");
}

TEST_F(ReportCommandTest, NamedRangesAroundTheClocksDay) {
  // --week runs to Sunday the 15th, past the clock's day, and so includes the last 30 minutes. The
  // --today line is narrower because no day rows widen its label column.
  const struct {
    std::string Option;
    std::string Total;
  } cases[] = {
      {"--week", "Total                 4   4:15"},       // 180 + 44 + 1 + 30
      {"--last-week", "Total                 5   5:47"},  // week 10
      {"--month", "Total                 9  10:02"},
      {"--today", "Total        0   0:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Option);
    const TCliRun run = Run({"report", "@two.kvo", c.Option});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(LastLine(run.Out), c.Total);
  }
}

TEST_F(ReportCommandTest, RoundingChangesTheReportOnly) {
  const std::string before = ReadFileBytes(Dir.File("two.kvo"));
  // Each entry is rounded before adding. Rounding the sum of 602 up to 15 would give 10:15, not
  // the 10:45 of the first case, which also shows that the mode is up when none is given. To the
  // nearest 15, 7 minutes fall to 0 and 44 rise to 45.
  const struct {
    std::vector<std::string> Options;
    std::string Total;
  } cases[] = {
      // Per entry: 150 7 120 50 20 180 44 1 30.
      {{"--round", "15"}, "Total,9,10:45"},  // 150 15 120 60 30 180 45 15 30
      {{"--round", "15", "--round-mode", "nearest"},
       "Total,9,9:45"},                                             // 150 0 120 45 15 180 45 0 30
      {{"--round", "15", "--round-mode", "down"}, "Total,9,9:30"},  // 150 0 120 45 15 180 30 0 30
      {{"--round", "30", "--round-mode", "up"}, "Total,9,11:30"},   // 150 30 120 60 30 180 60 30 30
      {{"--round", "5", "--round-mode", "nearest"},
       "Total,9,10:00"},  // 150 5 120 50 20 180 45 0 30
  };
  for (const auto& c : cases) {
    std::vector<std::string> options = c.Options;
    options.insert(options.end(), {"--format", "csv"});
    const TCliRun run = TwoWeeks(options);
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(LastLine(run.Out), c.Total) << c.Options.back();
  }
  EXPECT_EQ(ReadFileBytes(Dir.File("two.kvo")), before);
}

TEST_F(ReportCommandTest, CategoryAndTagFilters) {
  // Category matching ignores case, and a tag may be given with or without its "#". Two filters
  // must both match: of the two #backend entries only the 180 minutes of Client A remain. A filter
  // that matches nothing still succeeds with a zero total.
  const struct {
    std::vector<std::string> Options;
    std::string Total;
  } cases[] = {
      {{"--category", "client a"}, "Total,4,5:38"},
      {{"--tag", "ux"}, "Total,3,6:00"},  // 150 180 30
      {{"--tag", "#backend", "--category", "Client A"}, "Total,1,3:00"},
      {{"--category", "Nobody"}, "Total,0,0:00"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> options = c.Options;
    options.insert(options.end(), {"--format", "csv"});
    const TCliRun run = TwoWeeks(options);
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(LastLine(run.Out), c.Total) << c.Options[1];
  }
}

TEST_F(ReportCommandTest, JsonGivesMinutesAndIsoDays) {
  const TCliRun run =
      Run({"report", "@two.kvo", "--last-week", "--by", "week", "--format", "json"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The named range is resolved to its Monday and Sunday. Weekday minutes start with Monday and
  // add up to the row: 157 + 120 + 50 + 20 = 347. The round mode is given even when round is 0.
  EXPECT_EQ(run.Out,
            "{\"from\":\"2026-03-02\",\"to\":\"2026-03-08\",\"by\":\"week\",\"round\":0,"
            "\"roundMode\":\"up\",\"rows\":[{\"label\":\"2026-W10\",\"start\":\"2026-03-02\","
            "\"entries\":5,\"minutes\":347,\"weekdayMinutes\":[157,120,0,50,0,20,0]}],"
            "\"entries\":5,\"minutes\":347}\n");
}

TEST_F(ReportCommandTest, RefusesWhatItCannotMeanWithUsage) {
  // Each case is a usage error with code 2. 2026 is not a leap year, so February allows days 1 to
  // 28.
  const struct {
    std::vector<std::string> Args;
    std::string Line;
  } cases[] = {
      {{"--by", "year"}, "report: --by takes day, week, month or category"},
      {{"--round", "7"}, "report: --round takes 5, 10, 15 or 30"},
      {{"--round-mode", "down"}, "report: --round-mode needs --round"},
      {{"--week", "--month"}, "report: give only one of --today, --week, --last-week and --month"},
      {{"--from", "31/02/2026"},
       "report: --from \"31/02/2026\": The day must be 1 to 28, please re-enter!"},
      {{"--from", "10/03/2026", "--to", "09/03/2026"}, "report: --to is before --from"},
      {{"--format", "xml"}, "report: --format takes text, csv or json"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"report", "@two.kvo"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    ExpectErrorLine(Run(args), 2, c.Line + " (see kestravo-log --help)");
  }
}

}  // namespace
