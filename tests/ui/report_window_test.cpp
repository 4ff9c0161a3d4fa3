// The report window: the tool's table for the range and grouping chosen, its
// chart of the hours per day, Copy and Save.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>

#include "cli/run_cli.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/owner_data_list_box.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "tests/ui/dialog_typing.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/report_chart.h"
#include "ui/report_window.h"

namespace {

// Opens the report window over a known log, with the clock fixed in the middle of a week. Expected
// tables come from the command-line tool run on the same file, so window and tool are held to the
// same output.
class ReportWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    // Set before the window starts, because the report takes its week from the clock: Monday 9 to
    // Sunday 15 March.
    Clock.Set(11, 3, 2026, 12, 0, 0);  // Wednesday of ISO week 11
    Path = CreateLog("work.kvo", "Website", "Ann");
    // Four of the five entries fall in that week, one of them on a day still to come. The
    // lower-case "client a" checks that categories are grouped without regard to case.
    AppendEntries({
        MakeEntry(2, 3, 2026, 9, 0, 11, 30, "Client A: design"),   // last week
        MakeEntry(9, 3, 2026, 9, 0, 12, 0, "Client A: review"),    // 3:00
        MakeEntry(10, 3, 2026, 16, 0, 16, 44, "Client B: fix"),    // 0:44
        MakeEntry(10, 3, 2026, 17, 0, 17, 30, "Reading"),          // 0:30
        MakeEntry(15, 3, 2026, 10, 0, 10, 30, "client a: notes"),  // 0:30
    });
    ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + Path + "\n");
    // Forgets the log just written, so that the window has to load it through the settings file.
    LogOptions = TLogOptions();
    Main = StartMainWindow();
    SendCommand(*Main, IDM_REPORT);
    for (TWindow* child : Main->GetChildren()) {
      if (auto* found = dynamic_cast<TReportWindow*>(child))
        Report = found;
    }
    ASSERT_NE(Report, nullptr);
  }

  // The timesheet the tool prints for the same log with `options`, without
  // the heading above it.
  std::vector<std::string> ToolTable(std::vector<std::string> options) {
    // The tool runs inside this process and shares the global options with the window. They are
    // copied here and put back afterwards, or the window would go on with the tool's state.
    const TLogOptions windowState = LogOptions;
    std::vector<std::string> args = {"report", Path};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    // An EXPECT and not an ASSERT, since the fatal form cannot be used in a function that returns
    // a value.
    EXPECT_EQ(cli::RunCli(args, out, err), 0) << err.str();
    LogOptions = windowState;
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
      lines.push_back(line);
    // Needs at least the three heading lines in the output, which the successful run above
    // provides.
    return {lines.begin() + 3, lines.end()};  // project, range, blank line
  }

  std::string Path;
  std::unique_ptr<TMainWindow> Main;
  // Belongs to the main window's children and is not deleted by the fixture.
  TReportWindow* Report = nullptr;
};

TEST_F(ReportWindowTest, OpensOnThisWeekByDayWithTheToolsTable) {
  EXPECT_TRUE(Report->IsWindowVisible());
  EXPECT_EQ(Report->GetCaption(), "Website - Report 09/03/2026 to 15/03/2026");
  EXPECT_EQ(Report->GetLines(), ToolTable({"--week"}));
  // 3:00, 0:44, 0:30 and 0:30 add up to 4:44.
  EXPECT_EQ(Report->GetLines().back(), "Total                 4   4:44");
  EXPECT_EQ(Report->GetList().GetCount(), static_cast<int>(Report->GetLines().size()));
  // Monday is the first day with time; days without entries get no line.
  EXPECT_EQ(Report->GetList().GetString(2), "Mon 09/03/2026        1   3:00");
}

TEST_F(ReportWindowTest, RangesAndGroupingsFromTheMenu) {
  SendCommand(*Report, IDM_REPORT_BY_CATEGORY);
  EXPECT_EQ(Report->GetLines(), ToolTable({"--week", "--by", "category"}));
  // 3:00 for the review and 0:30 for the notes, whose category differs only in case.
  EXPECT_EQ(Report->GetLines()[2], "Client A        2   3:30");
  EXPECT_EQ(AskEnabler(*Report, IDM_REPORT_BY_CATEGORY).GetText(), "");

  SendCommand(*Report, IDM_REPORT_LAST_WEEK);
  // The grouping by category outlasts the change of range, and the range chosen below outlasts the
  // change of grouping in the same way.
  EXPECT_EQ(Report->GetLines(), ToolTable({"--last-week", "--by", "category"}));
  SendCommand(*Report, IDM_REPORT_BY_DAY);
  SendCommand(*Report, IDM_REPORT_THIS_MONTH);
  EXPECT_EQ(Report->GetLines(), ToolTable({"--month"}));
  EXPECT_EQ(Report->GetRange(), TReportRange::ThisMonth);

  // Two steps answer one command. The first gives a range that ends before it begins, which brings
  // a message box and then the dialog again. The second corrects the last day alone, so the result
  // below also proves that the first day typed was kept.
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    EXPECT_EQ(dialog.GetText(IDC_REPORT_FROM), "01/03/2026");  // the range shown
    Retype(dialog, IDC_REPORT_FROM, "10/03/2026");
    Retype(dialog, IDC_REPORT_TO, "09/03/2026");
    dialog.Click(IDOK);
  });
  script.Then([](TDialogDriver& dialog) {
    Retype(dialog, IDC_REPORT_TO, "15/03/2026");
    dialog.Click(IDOK);
  });
  SendCommand(*Report, IDM_REPORT_CUSTOM_RANGE);
  // Asserted before the box is read; the corrected range must not bring a second one.
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "The last day of the range lies before its first, please re-enter!");
  EXPECT_EQ(Report->GetRange(), TReportRange::Custom);
  EXPECT_EQ(Report->GetLines(), ToolTable({"--from", "10/03/2026", "--to", "15/03/2026"}));
}

TEST_F(ReportWindowTest, CopyGivesTabsAndSaveGivesTheCsvOfTheTable) {
  SendCommand(*Report, IDM_REPORT_COPY);
  // The copied rows have tabs and plain line feeds; the saved file has commas and CR LF. Both hold
  // the heading, the days with time and the total, without the padding of the table on screen.
  EXPECT_EQ(GetClipboardText(),
            "Day\tEntries\tTotal\nMon 09/03/2026\t1\t3:00\nTue 10/03/2026\t2\t1:14\n"
            "Sun 15/03/2026\t1\t0:30\nTotal\t4\t4:44\n");

  TFileDialogScript files;
  // The answer is queued before the command, because the file dialog opens and closes while the
  // command runs.
  files.Answer(Dir.File("week.csv"));
  SendCommand(*Report, IDM_REPORT_SAVE);
  EXPECT_EQ(ReadFileBytes(Dir.File("week.csv")),
            "Day,Entries,Total\r\nMon 09/03/2026,1,3:00\r\nTue 10/03/2026,2,1:14\r\n"
            "Sun 15/03/2026,1,0:30\r\nTotal,4,4:44\r\n");
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST(ReportChartTest, OneBarADayScaledToTheLongestDay) {
  const TDateRange week{TLogDate::FromDayMonthYear(9, 3, 2026),
                        TLogDate::FromDayMonthYear(15, 3, 2026)};
  const std::vector<TDayTotal> days = {
      {TLogDate::FromDayMonthYear(8, 3, 2026), 600},  // outside: ignored
      {TLogDate::FromDayMonthYear(9, 3, 2026), 180},
      {TLogDate::FromDayMonthYear(10, 3, 2026), 74},
      {TLogDate::FromDayMonthYear(15, 3, 2026), 30},
  };
  // The range alone sets the number of bars: seven days give seven slots, though just three of
  // them have time.
  const TChartLayout layout = LayOutDayChart(days, week, TRect(0, 0, 382, 216));
  ASSERT_EQ(layout.Bars.size(), 7u);
  // 180 minutes are 3 hours. Had the 600 minutes of 8 March counted, the scale would reach 10.
  EXPECT_EQ(layout.ScaleHours, 3);
  EXPECT_EQ(layout.Bars[0].Bar.top, layout.Bars[0].Slot.top);  // the longest day fills it
  EXPECT_EQ(layout.Bars[0].Bar.bottom, layout.AxisY);
  const int full = layout.AxisY - layout.Bars[0].Slot.top;
  // 30 of 180 minutes is a sixth of the full height, rounded down by the integer division.
  EXPECT_EQ(layout.Bars[6].Bar.Height(), full * 30 / 180);
  EXPECT_EQ(layout.Bars[2].Bar.Height(), 0);  // Wednesday: no time, no bar
  EXPECT_EQ(layout.Bars[0].Label, "Mo 09/03");
  // Each slot begins where the one before it ends, so the days leave no gap and do not overlap.
  for (std::size_t i = 1; i < layout.Bars.size(); ++i)
    EXPECT_EQ(layout.Bars[i].Slot.left, layout.Bars[i - 1].Slot.right);
  EXPECT_FALSE(layout.Cut);

  // A long range shows its last days.
  const TChartLayout years = LayOutDayChart(days, {TLogDate::FromDayMonthYear(1, 1, 2020), week.To},
                                            TRect(0, 0, 800, 200));
  // From January 2020 to March 2026 there are over two thousand days. The chart keeps the last
  // kMaxChartDays of them, marks itself as cut and still ends on the last day of the range.
  EXPECT_TRUE(years.Cut);
  ASSERT_EQ(years.Bars.size(), static_cast<std::size_t>(kMaxChartDays));
  EXPECT_EQ(years.Bars.back().Day, week.To);
  EXPECT_EQ(years.Bars.back().Label, "");  // no room for it
}

}  // namespace
