/*
 * Fills an activity entry from the clock or from typed text and gives its text forms. Scanning,
 * formatting and duration arithmetic are left to shared functions, which work on the entry's View
 * or on single fields.
 */
#include "log/log_item.h"

#include "log/typed_text_scan.h"

// StopTime copies StartTime instead of reading the clock again, so a new entry starts and stops at
// the same instant.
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
  // All three parts must have been found; one missing part gives the date 0.
  Date = scanned.Day && scanned.Month && scanned.Year
             ? TLogDate::FromDayMonthYear(*scanned.Day, *scanned.Month, *scanned.Year)
             : TLogDate();
}

TLogTime TLogItem::ParseTime(std::string_view text) {
  const TScannedTime scanned = ScanTimeText(text);
  int hour = scanned.Hour.value_or(0);
  // 12:30 PM stays 12:30 and 1:00 PM becomes 13:00. Without "PM", 12:05 becomes 0:05 and other
  // hours stand as typed; a missing hour or minute counts as 0.
  if (scanned.Suffix == "PM") {
    if (hour != 12)
      hour += 12;
  } else if (hour == 12) {
    hour = 0;
  }
  return TLogTime::FromTimeOfDay(hour, scanned.Minute.value_or(0), 0);
}

TDuration TLogItem::Duration() const {
  local_time::TPassClock clock;
  return DurationOf(View(), clock);
}

std::string TLogItem::ListLine(bool showDuration) const {
  local_time::TPassClock clock;
  std::string line;
  AppendListLine(line, View(), showDuration, clock);
  return line;
}
