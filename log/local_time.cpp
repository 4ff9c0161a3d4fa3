#include "log/local_time.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/clock.h"

namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Offset from UTC, in seconds, in force at an instant.
std::int64_t UtcOffset(std::int64_t unix_seconds) {
  const std::tm local = local_time::FromUnix(unix_seconds);
  // tm_gmtoff is not standard C++; the offset follows from the fields.
  const std::int64_t local_seconds =
      (static_cast<std::int64_t>(local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
  const std::int64_t utc_seconds = unix_seconds - FloorDiv(unix_seconds, kDay) * kDay;
  std::int64_t offset = local_seconds - utc_seconds;
  if (offset > kDay / 2)
    offset -= kDay;
  if (offset < -kDay / 2)
    offset += kDay;
  return offset;
}

// The offset of one UTC day whose two ends have the same offset; the clocks
// do not change twice within a day, so it holds for the whole day. Kept per
// time zone setting.
struct TOffsetCache {
  std::string Zone;
  bool HasZone = false;
  std::int64_t Day = 0;
  std::int64_t Offset = 0;
  bool Valid = false;
};

bool SameZone(TOffsetCache& cache) {
  const char* zone = std::getenv("TZ");
  const bool has_zone = zone != nullptr;
  if (has_zone == cache.HasZone && (!has_zone || cache.Zone == zone))
    return true;
  cache.HasZone = has_zone;
  cache.Zone = has_zone ? zone : "";
  cache.Valid = false;
  return false;
}

}  // namespace

namespace local_time {

void HourMinute(std::int64_t unix_seconds, int& hour, int& minute) {
  thread_local TOffsetCache cache;
  const std::int64_t day = FloorDiv(unix_seconds, kDay);
  if (!SameZone(cache) || !cache.Valid || cache.Day != day) {
    const std::int64_t first = UtcOffset(day * kDay);
    const std::int64_t last = UtcOffset(day * kDay + kDay - 1);
    cache.Valid = first == last;
    cache.Day = day;
    cache.Offset = first;
    if (!cache.Valid) {
      const std::tm local = FromUnix(unix_seconds);
      hour = local.tm_hour;
      minute = local.tm_min;
      return;
    }
  }
  const std::int64_t local = unix_seconds + cache.Offset;
  const std::int64_t second_of_day = local - FloorDiv(local, kDay) * kDay;
  hour = static_cast<int>(second_of_day / 3600);
  minute = static_cast<int>(second_of_day / 60 % 60);
}

std::tm FromUnix(std::int64_t unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  return local;
}

std::tm Today() {
  return FromUnix(ClockNow());
}

std::int64_t ToUnix(int day, int month, int year, int hour, int minute, int second) {
  std::tm local{};
  local.tm_mday = day;
  local.tm_mon = month - 1;
  local.tm_year = year - 1900;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace local_time
