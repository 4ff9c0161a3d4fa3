// The wall clock, replaceable so that tests can set the time.
#pragma once

#include <cstdint>
#include <functional>

// Seconds since 1970-01-01 00:00:00 UTC.
using TClockSource = std::function<std::int64_t()>;

std::int64_t ClockNow();

// Replaces the clock and returns the one it replaces; an empty source restores
// the system clock.
TClockSource SetClock(TClockSource source);
