/*
 * Turns the report options into a query, runs it on a log and prints the result as text, CSV or
 * JSON. ReadRequest finishes before the log is opened, so a usage error is raised without touching
 * the file. The heading takes the project name from the shared LogOptions and therefore has to be
 * made after OpenLog. Only the text form has a heading.
 */
#include <cstdlib>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "cli/report_json.h"
#include "cli/typed_values.h"
#include "log/log_item.h"
#include "log/log_options.h"
#include "log/report_range.h"
#include "log/report_table.h"

namespace cli {

namespace {

TReportGrouping GroupingOption(const std::string& value) {
  if (value == "day")
    return TReportGrouping::Day;
  if (value == "week")
    return TReportGrouping::Week;
  if (value == "month")
    return TReportGrouping::Month;
  if (value == "category")
    return TReportGrouping::Category;
  FailUsage("report: --by takes day, week, month or category");
}

int RoundOption(const std::string& value) {
  // The text must match exactly, so "05" is refused and atoi sees nothing but these four steps.
  for (const char* step : {"5", "10", "15", "30"}) {
    if (value == step)
      return std::atoi(step);
  }
  FailUsage("report: --round takes 5, 10, 15 or 30");
}

TRoundMode ModeOption(const std::string& value) {
  if (value == "up")
    return TRoundMode::Up;
  if (value == "nearest")
    return TRoundMode::Nearest;
  if (value == "down")
    return TRoundMode::Down;
  FailUsage("report: --round-mode takes up, nearest or down");
}

struct TReportRequest {
  TReportQuery Query;
  std::string Format = "text";
};

// Options are applied in the order given, a later one overwriting an earlier one. Rules that
// involve two options wait until after the loop, so they hold in whichever order the options came.
TReportRequest ReadRequest(const TArguments& args) {
  TReportRequest request;
  TReportQuery& query = request.Query;
  // Read once, so that a run crossing midnight uses the same day for its named ranges.
  const TLogDate today = TLogDate::Today();
  int namedRanges = 0;
  // The query's mode cannot show whether it was given or is the default, so that is noted here.
  bool roundModeGiven = false;
  for (const auto& [name, value] : args.Options) {
    TDateRange range;
    if (name == "from") {
      query.From = DateOption(value, "report: --from");
    } else if (name == "to") {
      query.To = DateOption(value, "report: --to");
    } else if (name == "today" || name == "week" || name == "last-week" || name == "month") {
      range = name == "today"       ? TDateRange{today, today}
              : name == "week"      ? WeekOf(today)
              : name == "last-week" ? WeekBefore(today)
                                    : MonthOf(today);
      // A named range sets both ends, so order matters: "--month --to" with a date keeps the
      // month's first day and moves the end, while the reverse order loses the date.
      query.From = range.From;
      query.To = range.To;
      // Counts uses, not different names, so "--week --week" is refused as well.
      ++namedRanges;
    } else if (name == "by") {
      query.By = GroupingOption(value);
    } else if (name == "round") {
      query.RoundMinutes = RoundOption(value);
    } else if (name == "round-mode") {
      query.Mode = ModeOption(value);
      roundModeGiven = true;
    } else if (name == "category") {
      query.Category = ToLogText(value, "The category");
    } else if (name == "tag") {
      query.Tag = ToLogText(value, "The tag");
      // "#urgent" and "urgent" ask for the same tag; just one sign is removed, and Heading puts it
      // back for display.
      if (!query.Tag.empty() && query.Tag.front() == '#')
        query.Tag.erase(0, 1);
    } else if (name == "format") {
      if (value != "text" && value != "csv" && value != "json")
        FailUsage("report: --format takes text, csv or json");
      request.Format = value;
    }
  }
  if (namedRanges > 1)
    FailUsage("report: give only one of --today, --week, --last-week and --month");
  // RoundOption never returns 0, so 0 here means that --round was not given.
  if (roundModeGiven && query.RoundMinutes == 0)
    FailUsage("report: --round-mode needs --round");
  // Compared only when both ends are set; equal dates pass and cover a single day.
  if (query.From.IsValid() && query.To.IsValid() && query.To < query.From)
    FailUsage("report: --to is before --from");
  return request;
}

std::string DateText(TLogDate date) {
  // Borrows the date format of a log entry; the times are mere fillers.
  return TLogItem(date, TLogTime(), TLogTime(), {}).DateText();
}

// What the report covers, above the timesheet.
std::string Heading(const TReportQuery& query) {
  std::string out = ToTerminalText(LogOptions.ProjectName) + '\n';
  if (!query.From.IsValid() && !query.To.IsValid()) {
    out += "All entries";
  } else {
    // With one end open this reads "From <date> on" or "Up to <date>".
    out += query.From.IsValid() ? "From " + DateText(query.From) : "Up";
    out += query.To.IsValid() ? " to " + DateText(query.To) : " on";
  }
  if (!query.Category.empty())
    out += ", category " + ToTerminalText(query.Category);
  if (!query.Tag.empty())
    out += ", tag #" + ToTerminalText(query.Tag);
  if (query.RoundMinutes > 0) {
    const char* mode = query.Mode == TRoundMode::Up     ? "up"
                       : query.Mode == TRoundMode::Down ? "down"
                                                        : "to the nearest";
    out += ", each entry rounded " + std::string(mode) + " to " +
           std::to_string(query.RoundMinutes) + " minutes";
  }
  return out + "\n\n";
}

}  // namespace

void RunReport(const TArguments& args, TCliIo& io) {
  const TReportRequest request = ReadRequest(args);
  OpenLog(args.Positional[0]);
  const TReportResult result = BuildReport(request.Query);
  // Has to come before the report is dereferenced below, as it throws on a failed status.
  Require(result.Status);
  if (request.Format == "json") {
    io.Out << ReportJson(*result.Report, request.Query);
    return;
  }
  const TReportTable table = MakeReportTable(*result.Report, request.Query.By);
  if (request.Format == "csv") {
    io.Out << CsvText(table);
    return;
  }
  io.Out << Heading(request.Query) << ToTerminalText(TimesheetText(table));
}

}  // namespace cli
