#include "log/local_time_gap.h"

#include "log/local_time.h"

namespace local_time {

std::optional<std::int64_t> FirstInstant(int day, int month, int year, int hour, int minute,
                                         int second) {
  std::optional<std::int64_t> first;
  // The C library takes a time as standard or as daylight time when told
  // which; each reading that gives back the same calendar time is a real one.
  for (const int dst : {1, 0}) {
    const std::int64_t t = ReadLocal(day, month, year, hour, minute, second, dst);
    const std::tm shown = FromUnix(t);
    if (shown.tm_mday == day && shown.tm_mon == month - 1 && shown.tm_year == year - 1900 &&
        shown.tm_hour == hour && shown.tm_min == minute && (!first || t < *first)) {
      first = t;
    }
  }
  return first;
}

}  // namespace local_time
