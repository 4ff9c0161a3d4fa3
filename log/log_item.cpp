#include "log/log_item.h"

#include <algorithm>

#include "log/text_stream.h"
#include "log/typed_text_scan.h"
#include "log/visible_text.h"

namespace {

// printf's "%0Nd": a minus sign counts towards the width.
void AppendPadded(std::string& out, int value, int width) {
  char digits[12];
  int n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    out.push_back('-');
    --width;
  }
  for (int i = n; i < width; ++i)
    out.push_back('0');
  while (n > 0)
    out.push_back(digits[--n]);
}

void AppendDateText(std::string& out, TLogDate date) {
  int day, month, year;
  date.Split(day, month, year);
  AppendPadded(out, day, 2);
  out.push_back('/');
  AppendPadded(out, month, 2);
  out.push_back('/');
  AppendPadded(out, year, 4);
}

void AppendTimeText(std::string& out, int hour, int minute) {
  const bool pm = hour >= 12;
  int shown = hour % 12;
  if (shown == 0)
    shown = 12;
  AppendPadded(out, shown, 2);
  out.push_back(':');
  AppendPadded(out, minute, 2);
  out.append(pm ? " PM" : " AM");
}

TDuration DurationBetween(int start_hour, int start_minute, int stop_hour, int stop_minute) {
  int hours = stop_hour - start_hour;
  int minutes = stop_minute - start_minute;
  if (minutes < 0) {
    minutes += 60;
    hours -= 1;
  }
  hours = ((hours % 24) + 24) % 24;
  return {hours, minutes};
}

}  // namespace

std::string FormatHoursMinutes(int hours, int minutes, int hour_digits) {
  std::string out;
  AppendPadded(out, hours, hour_digits);
  out.push_back(':');
  AppendPadded(out, minutes, 2);
  return out;
}

TLogItem::TLogItem() : Date(TLogDate::Today()), StartTime(TLogTime::Now()), StopTime(StartTime) {}

void TLogItem::Start() {
  Date = TLogDate::Today();
  const TLogTime now = TLogTime::Now();
  StartTime = TLogTime(now.Value() - static_cast<std::uint32_t>(now.Second()));
}

std::string TLogItem::DateText() const {
  std::string out;
  AppendDateText(out, Date);
  return out;
}

std::string TLogItem::TimeText(TLogTime time) {
  int hour, minute;
  time.LocalHourMinute(hour, minute);
  std::string out;
  AppendTimeText(out, hour, minute);
  return out;
}

void TLogItem::ParseDate(std::string_view text) {
  const TScannedDate scanned = ScanDateText(text);
  Date = scanned.Day && scanned.Month && scanned.Year
             ? TLogDate::FromDayMonthYear(*scanned.Day, *scanned.Month, *scanned.Year)
             : TLogDate();
}

TLogTime TLogItem::ParseTime(std::string_view text) {
  const TScannedTime scanned = ScanTimeText(text);
  int hour = scanned.Hour.value_or(0);
  if (scanned.Suffix == "PM") {
    if (hour != 12)
      hour += 12;
  } else if (hour == 12) {
    hour = 0;
  }
  return TLogTime::FromTimeOfDay(hour, scanned.Minute.value_or(0), 0);
}

TDuration TLogItem::Duration() const {
  int start_hour, start_minute, stop_hour, stop_minute;
  StartTime.LocalHourMinute(start_hour, start_minute);
  StopTime.LocalHourMinute(stop_hour, stop_minute);
  return DurationBetween(start_hour, start_minute, stop_hour, stop_minute);
}

std::string TLogItem::ListLine(bool show_duration) const {
  std::string_view shown = Activity;
  bool cut = false;
  // A line break of any kind, not only CR LF, ends the shown text.
  const std::size_t line_break = shown.find_first_of("\r\n");
  if (line_break != std::string_view::npos) {
    shown = shown.substr(0, std::min(line_break, kListTextWidth));
    cut = true;
  } else if (shown.size() > kListTextWidth) {
    shown = shown.substr(0, kListTextWidth);
    cut = true;
  }

  int start_hour, start_minute, stop_hour, stop_minute;
  StartTime.LocalHourMinute(start_hour, start_minute);
  StopTime.LocalHourMinute(stop_hour, stop_minute);

  std::string line;
  line.reserve(64);
  AppendDateText(line, Date);
  line.append(" | ");
  AppendTimeText(line, start_hour, start_minute);
  line.append(" | ");
  AppendTimeText(line, stop_hour, stop_minute);
  line.append(" | ");
  if (show_duration) {
    const TDuration d = DurationBetween(start_hour, start_minute, stop_hour, stop_minute);
    line.append(FormatHoursMinutes(d.Hours, d.Minutes, 2));
    line.append("   ");  // the duration's own three blanks
    line.append(" | ");
  }
  AppendVisible(line, shown);
  if (cut)
    line.append("...");
  return line;
}

TDuration TLogItem::WriteExportLine(TTextStream& out, char field_delimiter, char record_delimiter,
                                    bool remove_returns, bool include_duration) const {
  int start_hour, start_minute, stop_hour, stop_minute;
  StartTime.LocalHourMinute(start_hour, start_minute);
  StopTime.LocalHourMinute(stop_hour, stop_minute);

  std::string record;
  record.reserve(48 + Activity.size());
  AppendDateText(record, Date);
  record.push_back(field_delimiter);
  AppendTimeText(record, start_hour, start_minute);
  record.push_back(field_delimiter);
  AppendTimeText(record, stop_hour, stop_minute);
  const TDuration duration = DurationBetween(start_hour, start_minute, stop_hour, stop_minute);
  if (include_duration) {
    record.push_back(field_delimiter);
    AppendPadded(record, duration.Hours, 1);
    record.push_back(':');
    AppendPadded(record, duration.Minutes, 2);
  }
  record.push_back(field_delimiter);
  if (remove_returns) {
    for (std::size_t i = 0; i < Activity.size(); ++i) {
      if (Activity[i] == '\r' && i + 1 < Activity.size() && Activity[i + 1] == '\n') {
        record.append("; ");
        ++i;
      } else {
        record.push_back(Activity[i]);
      }
    }
  } else {
    record.append(Activity);
  }
  record.push_back(record_delimiter);
  out.Write(record);
  return duration;
}
