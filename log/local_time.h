// Conversion between instants and the C library's local time.
#pragma once

#include <cstdint>
#include <ctime>

namespace local_time {

// The local calendar time of a Unix instant.
std::tm FromUnix(std::int64_t unix_seconds);
// The local hour and minute of a Unix instant; the same as FromUnix gives,
// faster for many instants of the same days.
void HourMinute(std::int64_t unix_seconds, int& hour, int& minute);
// Today's local calendar time, from the clock.
std::tm Today();
// The Unix instant at which the local calendar shows that day and time;
// daylight saving is found by the C library.
std::int64_t ToUnix(int day, int month, int year, int hour, int minute, int second);

}  // namespace local_time
