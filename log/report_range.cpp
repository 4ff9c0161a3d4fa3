/*
 * Reckons weeks on plain day numbers and months on the calendar parts of the date.
 */
#include "log/report_range.h"

#include "log/log_report.h"

TDateRange WeekOf(TLogDate day) {
  // Weekday() counts from Monday as 0: a Thursday is 3, so three days are taken off.
  const std::uint32_t monday = day.Value() - static_cast<std::uint32_t>(Weekday(day));
  return {TLogDate(monday), TLogDate(monday + 6)};
}

TDateRange WeekBefore(TLogDate day) {
  return WeekOf(TLogDate(day.Value() - 7));
}

TDateRange MonthOf(TLogDate day) {
  int d, m, y;
  day.Split(d, m, y);
  return {TLogDate::FromDayMonthYear(1, m, y),
          TLogDate::FromDayMonthYear(TLogDate::DaysInMonth(m, y), m, y)};
}
