#include "log/local_time.h"

#include "log/local_time_gap.h"
#include "platform/core/clock.h"

namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Offset from UTC, in seconds, in force at an instant.
std::int64_t UtcOffset(std::int64_t unixSeconds) {
  const std::tm local = local_time::FromUnix(unixSeconds);
  // tm_gmtoff is not standard C++; the offset follows from the fields.
  const std::int64_t localSeconds =
      (static_cast<std::int64_t>(local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
  const std::int64_t utcSeconds = unixSeconds - FloorDiv(unixSeconds, kDay) * kDay;
  std::int64_t offset = localSeconds - utcSeconds;
  if (offset > kDay / 2)
    offset -= kDay;
  if (offset < -kDay / 2)
    offset += kDay;
  return offset;
}

}  // namespace

namespace local_time {

TPassClock::TPassClock() {
  // The C library reads TZ here; its conversions below then need not.
#if defined(_WIN32)
  _tzset();
#else
  tzset();
#endif
}

void TPassClock::LearnDayOf(std::int64_t unixSeconds) {
  const std::int64_t first = FloorDiv(unixSeconds, kDay) * kDay;
  const std::int64_t last = first + kDay - 1;
  // Passes go through the days mostly in order: the offset at the end of the
  // day before is then known already.
  const bool nextDay = first == DayStart + kDay;
  Offset = nextDay ? OffsetAfter : UtcOffset(first - 1);
  OffsetAfter = UtcOffset(last);
  DayStart = first;
  Change = last + 1;
  if (Offset == OffsetAfter)
    return;
  // The clocks change once within the day, or at its first instant: find the
  // first instant that has the day's last offset.
  std::int64_t low = first - 1;
  std::int64_t high = last;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (UtcOffset(middle) == OffsetAfter ? high : low) = middle;
  }
  Change = high;
}

std::tm FromUnix(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  return local;
}

std::int64_t ReadLocal(int day, int month, int year, int hour, int minute, int second, int dst) {
  std::tm local{};
  local.tm_mday = day;
  local.tm_mon = month - 1;
  local.tm_year = year - 1900;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = dst;
  return static_cast<std::int64_t>(std::mktime(&local));
}

std::tm Today() {
  return FromUnix(ClockNow());
}

std::int64_t ToUnix(int day, int month, int year, int hour, int minute, int second) {
  if (const std::optional<std::int64_t> first =
          FirstInstant(day, month, year, hour, minute, second))
    return *first;
  // A time the clocks skip: where the C library puts it.
  return ReadLocal(day, month, year, hour, minute, second, -1);
}

}  // namespace local_time
