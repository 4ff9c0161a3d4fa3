#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_item.h"
#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_report.h"
#include "log/report_table.h"

namespace cli {

namespace {

constexpr const char* kDefaultFormat = "%p\\n%S\\nToday: %T\\n";

struct TStatusFacts {
  std::string Project;
  bool Timing = false;
  // The window keeps the running state in memory while it has the log open.
  bool InWindow = false;
  TLogItem Running;
  std::int64_t ElapsedMinutes = 0;
  std::int64_t TodayMinutes = 0;  // stored today, and the running time since today began
};

TStatusFacts ReadFacts(const std::string& path) {
  OpenLog(path);
  TStatusFacts facts;
  facts.Project = ToTerminalText(LogOptions.ProjectName);
  facts.InWindow = IsLogOpenInWindow(path);
  const TLogDate today = TLogDate::Today();
  TReportQuery query;
  query.From = today;
  query.To = today;
  const TReportResult report = BuildReport(query);
  Require(report.Status);
  facts.TodayMinutes = report.Report->Minutes;
  if (LogOptions.Running == 1 && !facts.InWindow) {
    facts.Timing = true;
    facts.Running = ReadParkedActivity();
    const std::int64_t now = TLogTime::Now().ToUnix();
    facts.ElapsedMinutes = std::max<std::int64_t>(0, (now - facts.Running.StartTime.ToUnix()) / 60);
    if (facts.Running.Date == today) {
      facts.TodayMinutes += facts.ElapsedMinutes;
    }
  }
  return facts;
}

std::string Sentence(const TStatusFacts& facts) {
  if (facts.InWindow)
    return "Open in the Kestravo window, which shows whether it is timing";
  if (!facts.Timing)
    return "Not timing";
  std::string out = "Timing since " + TLogItem::TimeText(facts.Running.StartTime);
  if (facts.Running.Date != TLogDate::Today())
    out +=
        " on " + facts.Running.DateText() + " (past midnight: it is cut at 11:59 PM when stopped)";
  return out + ", " + HoursMinutesText(facts.ElapsedMinutes) + " so far";
}

// %p project, %s "timing", "idle" or "window", %S the sentence, %t start time, %d start
// date, %e time so far (h:mm), %T today's total with the running time, %n a
// line feed, %% a percent sign; "\n" is a line feed too.
std::string Expand(std::string_view format, const TStatusFacts& facts) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\\' && i + 1 < format.size() && format[i + 1] == 'n') {
      out += '\n';
      ++i;
      continue;
    }
    if (c != '%' || i + 1 == format.size()) {
      out += c;
      continue;
    }
    switch (format[++i]) {
      case 'p':
        out += facts.Project;
        break;
      case 's':
        out += facts.InWindow ? "window" : facts.Timing ? "timing" : "idle";
        break;
      case 'S':
        out += Sentence(facts);
        break;
      case 't':
        out += facts.Timing ? TLogItem::TimeText(facts.Running.StartTime) : "";
        break;
      case 'd':
        out += facts.Timing ? facts.Running.DateText() : "";
        break;
      case 'e':
        out += facts.Timing ? HoursMinutesText(facts.ElapsedMinutes) : "";
        break;
      case 'T':
        out += HoursMinutesText(facts.TodayMinutes);
        break;
      case 'n':
        out += '\n';
        break;
      case '%':
        out += '%';
        break;
      default:
        FailUsage(std::string("status: --format knows %p %s %S %t %d %e %T %n and %%, not %") +
                  format[i]);
    }
  }
  return out;
}

}  // namespace

void RunStatus(const TArguments& args, TCliIo& io) {
  std::string format = kDefaultFormat;
  bool custom = false;
  for (const auto& [name, value] : args.Options) {
    if (name == "format") {
      format = value;
      custom = true;
    }
  }
  // A bad format is a usage error before the log is read.
  Expand(format, TStatusFacts{});
  std::string text = Expand(format, ReadFacts(args.Positional[0]));
  if (custom && (text.empty() || text.back() != '\n'))
    text += '\n';
  io.Out << text;
}

}  // namespace cli
