// Local times the clocks skip or show twice when daylight saving begins or
// ends.
#pragma once

#include <cstdint>
#include <optional>

namespace local_time {

// The first Unix instant at which the local calendar shows that day and
// time: the earlier one of a time shown twice when the clocks go back, and
// nothing for a time the clocks skip when they go forward.
std::optional<std::int64_t> FirstInstant(int day, int month, int year, int hour, int minute,
                                         int second);

// Whether the local calendar shows that day and time at all.
inline bool Exists(int day, int month, int year, int hour, int minute) {
  return FirstInstant(day, month, year, hour, minute, 0).has_value();
}

}  // namespace local_time
