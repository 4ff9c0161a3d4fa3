// Conversion between instants and the C library's local time.
#pragma once

#include <cstdint>
#include <ctime>

namespace local_time {

// The local calendar time of a Unix instant.
std::tm FromUnix(std::int64_t unix_seconds);
// Today's local calendar time, from the clock.
std::tm Today();
// The Unix instant at which the local calendar shows that day and time;
// daylight saving is found by the C library.
std::int64_t ToUnix(int day, int month, int year, int hour, int minute, int second);

// The local hours and minutes of the many instants of one pass, the same as
// FromUnix gives: the time zone is read once, when the clock is made, and
// the C library is asked once per UTC day of instants (a few more times on
// a day on which the clocks change). Make one per pass, so that a change of
// the zone is seen by the next one.
class TPassClock {
 public:
  TPassClock();
  void HourMinute(std::int64_t unix_seconds, int& hour, int& minute);

 private:
  void LearnDay(std::int64_t day);

  std::int64_t Day = INT64_MIN;  // the UTC day the offsets below hold for
  std::int64_t Change = 0;       // first instant of that day with OffsetAfter
  std::int64_t Offset = 0;       // from UTC, in seconds, before Change
  std::int64_t OffsetAfter = 0;
};

}  // namespace local_time
