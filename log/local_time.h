// Conversion between instants and the C library's local time.
#pragma once

#include <cstdint>
#include <ctime>

namespace local_time {

// The local calendar time of a Unix instant.
std::tm FromUnix(std::int64_t unixSeconds);
// The C library's reading of a local calendar time as daylight time (`dst`
// 1), as standard time (0) or as it finds (-1), whether or not it is shown.
std::int64_t ReadLocal(int day, int month, int year, int hour, int minute, int second, int dst);
// Today's local calendar time, from the clock.
std::tm Today();
// The Unix instant at which the local calendar shows that day and time;
// daylight saving is found by the C library. A time shown twice is taken at
// its first showing (FirstInstant).
std::int64_t ToUnix(int day, int month, int year, int hour, int minute, int second);

// The local hours and minutes of the many instants of one pass, the same as
// FromUnix gives: the time zone is read once, when the clock is made, and
// the C library is asked once per UTC day of instants (a few more times on
// a day on which the clocks change). Make one per pass, so that a change of
// the zone is seen by the next one.
class TPassClock {
 public:
  TPassClock();
  void HourMinute(std::int64_t unixSeconds, int& hour, int& minute) {
    if (static_cast<std::uint64_t>(unixSeconds - DayStart) >= kDaySeconds)
      LearnDayOf(unixSeconds);
    // Within (-1, 2) days of DayStart, as an offset is less than a day.
    std::int64_t second = unixSeconds - DayStart + (unixSeconds < Change ? Offset : OffsetAfter);
    if (second < 0)
      second += kDaySeconds;
    else if (second >= kDaySeconds)
      second -= kDaySeconds;
    const auto seconds = static_cast<std::uint32_t>(second);
    hour = static_cast<int>(seconds / 3600);
    minute = static_cast<int>(seconds / 60 % 60);
  }

 private:
  static constexpr std::int64_t kDaySeconds = 86400;

  void LearnDayOf(std::int64_t unixSeconds);

  // The UTC day the offsets hold for: none yet.
  std::int64_t DayStart = INT64_MIN / 2;
  std::int64_t Change = 0;  // first instant of that day with OffsetAfter
  std::int64_t Offset = 0;  // from UTC, in seconds, before Change
  std::int64_t OffsetAfter = 0;
};

}  // namespace local_time
