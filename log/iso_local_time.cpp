/*
 * Formats dates and times as ISO texts from their local calendar fields. For the full form, the
 * local time is first turned into an instant, and the offset is the difference between what the
 * local clock shows then and that instant.
 */
#include "log/iso_local_time.h"

#include <cstdio>
#include <cstdlib>

#include "log/local_time.h"

namespace {

// The Julian Day Number of 1970-01-01.
constexpr std::int64_t kUnixEpochDay = 2440588;

// Seconds by which the local clock is ahead of UTC at the Unix instant.
std::int64_t UtcOffsetAt(std::int64_t unixSeconds) {
  const std::tm local = local_time::FromUnix(unixSeconds);
  const TLogDate day =
      TLogDate::FromDayMonthYear(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  // Counting the date as well keeps the offset right across midnight: if instant 0 shows 01:00 on
  // 1970-01-01, wall is 3600 and so is the offset.
  const std::int64_t wall = (static_cast<std::int64_t>(day.Value()) - kUnixEpochDay) * 86400 +
                            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return wall - unixSeconds;
}

}  // namespace

std::string IsoDateText(TLogDate date) {
  int day, month, year;
  date.Split(day, month, year);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string IsoTimeText(TLogTime time) {
  int hour, minute;
  time.LocalHourMinute(hour, minute);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return text;
}

std::string IsoLocalDateTimeText(TLogDate date, TLogTime time) {
  int day, month, year, hour, minute;
  date.Split(day, month, year);
  time.LocalHourMinute(hour, minute);
  // A time shown twice is taken at its first showing, so it gets the offset in force before the
  // clocks go back.
  const std::int64_t offset =
      UtcOffsetAt(local_time::ToUnix(day, month, year, hour, minute, 0)) / 60;
  // Zones are within a day of UTC.
  const int magnitude = static_cast<int>(std::llabs(offset) % (24 * 60));
  char text[40];
  // The sign is printed apart from the magnitude, as -30 minutes has zero hours and would lose it:
  // it gives -00:30.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00%c%02d:%02d", year, month, day, hour,
                minute, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}
