// A report as a table of texts: what the tool prints and the Report window
// shows, copies and saves, so that both show the same.
#pragma once

#include <string>
#include <vector>

#include "log/log_report.h"

struct TReportTable {
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
  std::vector<std::string> Totals;  // the last line: the sum of each column
};

// Periods or categories down, then a column per weekday for the week
// grouping, or the entry count otherwise, and the total time ("h:mm").
// Texts are code page 1252.
TReportTable MakeReportTable(const TReport& report, TReportGrouping by);

// "h:mm" with as many hour digits as needed.
std::string HoursMinutesText(std::int64_t minutes);

// The table aligned for a terminal: the first column to the left, the others
// to the right, two blanks between columns, a rule under the header and above
// the totals. Lines end in a line feed.
std::string TimesheetText(const TReportTable& table);

// Tab-separated lines, for a spreadsheet's paste.
std::string TabSeparatedText(const TReportTable& table);

// CSV (RFC 4180) in UTF-8, header first and the totals last.
std::string CsvText(const TReportTable& table);
