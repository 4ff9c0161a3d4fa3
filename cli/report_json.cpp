/*
 * Builds the report as one line of JSON by joining strings. The query supplies the range, grouping
 * and rounding, the report the rows and totals, so both must belong to the same run. Row labels
 * are the only free text and go through Quoted; the rest are fixed names, numbers and dates.
 */
#include "cli/report_json.h"

#include "log/export_json.h"
#include "log/iso_local_time.h"
#include "platform/core/code_page_1252.h"

namespace cli {

namespace {

std::string Quoted(std::string_view cp1252) {
  return JsonQuotedText(Cp1252ToUtf8(cp1252));
}

// A date that is not valid marks an open end and becomes a bare null; a valid one brings its own
// quotes, so callers add none.
std::string IsoDate(TLogDate date) {
  return date.IsValid() ? '"' + IsoDateText(date) + '"' : "null";
}

const char* GroupingName(TReportGrouping by) {
  switch (by) {
    case TReportGrouping::Day:
      return "day";
    case TReportGrouping::Week:
      return "week";
    case TReportGrouping::Month:
      return "month";
    case TReportGrouping::Category:
      return "category";
  }
  // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
  // when a new grouping has no name here.
  return "";
}

const char* ModeName(TRoundMode mode) {
  switch (mode) {
    case TRoundMode::Up:
      return "up";
    case TRoundMode::Nearest:
      return "nearest";
    case TRoundMode::Down:
      return "down";
  }
  return "";
}

// Writes all seven numbers, zeros included, so a position keeps its weekday: [60,0,0,0,30,0,0].
std::string Weekdays(const std::array<std::int64_t, 7>& minutes) {
  std::string out = "[";
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    if (i > 0)
      out += ',';
    out += std::to_string(minutes[i]);
  }
  return out + "]";
}

}  // namespace

std::string ReportJson(const TReport& report, const TReportQuery& query) {
  std::string out = "{\"from\":" + IsoDate(query.From) + ",\"to\":" + IsoDate(query.To) +
                    ",\"by\":\"" + GroupingName(query.By) +
                    "\",\"round\":" + std::to_string(query.RoundMinutes) + ",\"roundMode\":\"" +
                    ModeName(query.Mode) + "\",\"rows\":[";
  for (std::size_t i = 0; i < report.Rows.size(); ++i) {
    const TReportRow& row = report.Rows[i];
    // The comma goes before every row but the first, so a report without rows gives an empty
    // array.
    out += i ? "," : "";
    out += "{\"label\":" + Quoted(row.Label);
    // A category is not a period and has no first day, so its rows leave out "start".
    if (query.By != TReportGrouping::Category)
      out += ",\"start\":" + IsoDate(row.First);
    out += ",\"entries\":" + std::to_string(row.Entries) +
           ",\"minutes\":" + std::to_string(row.Minutes);
    if (query.By == TReportGrouping::Week)
      out += ",\"weekdayMinutes\":" + Weekdays(row.WeekdayMinutes);
    out += "}";
  }
  out += "],\"entries\":" + std::to_string(report.Entries) +
         ",\"minutes\":" + std::to_string(report.Minutes) + "}\n";
  return out;
}

}  // namespace cli
