// What the running face of the Start/Stop button and the tray icon say about
// the activity being timed: its start time and how long it has run.
#pragma once

#include <cstdint>
#include <string>

#include "log/log_time.h"

// Hours and minutes from `start` to `now`, as "1:23"; hours go past 24.
std::string ElapsedText(TLogTime start, TLogTime now);

// The line under the words of the running face: "since 09:05 AM - 1:23".
std::string RunningFaceLine(TLogTime start, TLogTime now);

// Said once a parked activity is timed again: "Timing since 09:05 AM, resumed".
std::string ResumedLine(TLogTime start);

// Milliseconds from `unixNow` to the next whole minute, at least 1.
unsigned MillisecondsToNextMinute(std::int64_t unixNow);
