/*
 * Reads the time from one replaceable source shared by the whole process, and from the system's
 * clock while that source is empty.
 */
#include "platform/core/clock.h"

#include <ctime>
#include <utility>

namespace {

TClockSource& Source() {
  static TClockSource source;
  return source;
}

}  // namespace

std::int64_t ClockNow() {
  const TClockSource& source = Source();
  if (source)
    return source();
  return static_cast<std::int64_t>(std::time(nullptr));
}

TClockSource SetClock(TClockSource source) {
  return std::exchange(Source(), std::move(source));
}
