/*
 * Turns a report into finished cell texts once, in MakeReportTable, and lets three writers lay out
 * those same texts as aligned columns, tabbed lines or CSV. The header, the rows and the totals
 * must agree in the number and order of their cells, because the header alone decides how many
 * column widths there are. Cells stay in code page 1252 until CsvText converts them.
 */
#include "log/report_table.h"

#include <algorithm>

#include "log/csv_text.h"
#include "log/log_item.h"
#include "platform/core/code_page_1252.h"

namespace {

constexpr const char* kWeekdayHeads[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

const char* FirstHead(TReportGrouping by) {
  switch (by) {
    case TReportGrouping::Day:
      return "Day";
    case TReportGrouping::Week:
      return "Week";
    case TReportGrouping::Month:
      return "Month";
    case TReportGrouping::Category:
      return "Category";
  }
  // Reached only by a grouping without a case above, which gets a blank heading.
  return "";
}

// A control byte in a label (a tab in a category) would split its cell or
// move the columns after it.
std::string CellText(std::string text) {
  for (char& c : text) {
    // Without the cast, bytes from 0x80 on, such as accented letters, would be negative where char
    // is signed and turn into blanks.
    if (static_cast<unsigned char>(c) < 0x20)
      c = ' ';
  }
  return text;
}

std::vector<std::string> Line(const std::string& label, const TReportRow& row, TReportGrouping by) {
  std::vector<std::string> line{CellText(label)};
  // The cells must follow the header that MakeReportTable builds: the label, then the weekdays or
  // the entry count, then the total.
  if (by == TReportGrouping::Week) {
    for (std::int64_t minutes : row.WeekdayMinutes)
      line.push_back(HoursMinutesText(minutes));
  } else {
    line.push_back(std::to_string(row.Entries));
  }
  line.push_back(HoursMinutesText(row.Minutes));
  return line;
}

void AppendPadded(std::string& out, const std::string& cell, std::size_t width, bool left) {
  // Sizes are unsigned, so std::min keeps a cell wider than its column from wrapping the
  // difference round; it gets no blanks. A cell of 3 in a width of 5 gets 2.
  const std::size_t blanks = width - std::min(width, cell.size());
  if (!left)
    out.append(blanks, ' ');
  out += cell;
  if (left)
    out.append(blanks, ' ');
}

// Written straight into `out`: a report by day over years of a log has a line
// for each of thousands of days.
void AppendAligned(std::string& out, const std::vector<std::string>& cells,
                   const std::vector<std::size_t>& widths) {
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0)
      out += "  ";
    AppendPadded(out, cells[i], widths[i], i == 0);
  }
  // Stopping at `start` confines the trimming to this line, since `out` already holds the earlier
  // ones.
  while (out.size() > start && out.back() == ' ')
    out.pop_back();
  out += '\n';
}

void AppendTabbed(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0)
      out += '\t';
    out += cells[i];
  }
  out += '\n';
}

}  // namespace

std::string HoursMinutesText(std::int64_t minutes) {
  // 125 minutes are passed on as 2 hours and 5 minutes.
  return FormatHoursMinutes(static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), 1);
}

TReportTable MakeReportTable(const TReport& report, TReportGrouping by) {
  TReportTable table;
  table.Header.push_back(FirstHead(by));
  if (by == TReportGrouping::Week) {
    table.Header.insert(table.Header.end(), std::begin(kWeekdayHeads), std::end(kWeekdayHeads));
  } else {
    table.Header.push_back("Entries");
  }
  table.Header.push_back("Total");
  for (const TReportRow& row : report.Rows)
    table.Rows.push_back(Line(row.Label, row, by));
  // The totals pass through Line() as one more row, which gives them the same columns. Their
  // figures are the report's own sums and are not added up again here.
  TReportRow totals;
  totals.Entries = report.Entries;
  totals.Minutes = report.Minutes;
  totals.WeekdayMinutes = report.WeekdayMinutes;
  table.Totals = Line("Total", totals, by);
  return table;
}

std::string TimesheetText(const TReportTable& table) {
  std::vector<std::size_t> widths(table.Header.size(), 0);
  auto measure = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], cells[i].size());
  };
  measure(table.Header);
  for (const auto& row : table.Rows)
    measure(row);
  // The totals count towards the widths because a sum can be longer than every row: 9:00 and 8:00
  // make 17:00.
  measure(table.Totals);
  std::size_t full = 0;
  for (std::size_t width : widths)
    full += width;
  // Adds the gaps between columns: widths of 8, 7 and 5 give 20 + 2 * 2 = 24 dashes. The header
  // must not be empty, or the subtraction would wrap round.
  full += 2 * (widths.size() - 1);
  const std::string rule = std::string(full, '-') + '\n';

  std::string out;
  AppendAligned(out, table.Header, widths);
  out += rule;
  for (const auto& row : table.Rows)
    AppendAligned(out, row, widths);
  out += rule;
  AppendAligned(out, table.Totals, widths);
  return out;
}

std::string TabSeparatedText(const TReportTable& table) {
  std::string out;
  AppendTabbed(out, table.Header);
  for (const auto& row : table.Rows)
    AppendTabbed(out, row);
  AppendTabbed(out, table.Totals);
  return out;
}

std::string CsvText(const TReportTable& table) {
  std::string out;
  auto add = [&](const std::vector<std::string>& cells) {
    std::vector<std::string> utf8;
    utf8.reserve(cells.size());
    for (const std::string& cell : cells)
      utf8.push_back(Cp1252ToUtf8(cell));
    out += CsvRecord(utf8);
  };
  add(table.Header);
  for (const auto& row : table.Rows)
    add(row);
  add(table.Totals);
  return out;
}
