/*
 * Converts between the stored count and local time: the factories here all end in FromUnix, which
 * keeps the count in range, and the getters start from ToUnix.
 */
#include "log/log_time.h"

#include <algorithm>
#include <limits>

#include "log/local_time.h"
#include "platform/core/clock.h"

// Unix time 0 becomes 2177452800; anything before -2177452800 becomes 0.
TLogTime TLogTime::FromUnix(std::int64_t unixSeconds) {
  // Instants outside the range are held at its ends.
  const std::int64_t seconds = std::clamp<std::int64_t>(unixSeconds + kUnixOffset, 0,
                                                        std::numeric_limits<std::uint32_t>::max());
  return TLogTime(static_cast<std::uint32_t>(seconds));
}

TLogTime TLogTime::Now() {
  return FromUnix(ClockNow());
}

TLogTime TLogTime::FromLocal(int day, int month, int year, int hour, int minute, int second) {
  return FromUnix(local_time::ToUnix(day, month, year, hour, minute, second));
}

TLogTime TLogTime::FromTimeOfDay(int hour, int minute, int second) {
  const std::tm today = local_time::Today();
  // std::tm counts months from 0 and years from 1900, so 0 and 124 mean January 2024.
  return FromLocal(today.tm_mday, today.tm_mon + 1, today.tm_year + 1900, hour, minute, second);
}

void TLogTime::LocalHourMinute(int& hour, int& minute) const {
  const std::tm local = local_time::FromUnix(ToUnix());
  hour = local.tm_hour;
  minute = local.tm_min;
}

int TLogTime::Hour() const {
  return local_time::FromUnix(ToUnix()).tm_hour;
}

int TLogTime::Minute() const {
  return local_time::FromUnix(ToUnix()).tm_min;
}

int TLogTime::Second() const {
  // The C library allows a tm_sec of 60 for a leap second, which becomes 0.
  return local_time::FromUnix(ToUnix()).tm_sec % 60;
}
