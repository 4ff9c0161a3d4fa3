// Timing from a terminal, through the log's own running flag and parked
// activity, exactly as the window leaves a log it closes while timing: an
// activity started here is resumed by the window, and the reverse.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_io.h"
#include "log/log_time.h"

namespace cli {

// Each opens the log at `path`, refuses (exit 1) what cannot be done, and
// closes the log as the window's Close does.

// Sets the running flag and parks an activity started now, or at `at` today
// (not later than now; a warning when it lies before the stop of an entry of
// today).
void StartTiming(const std::string& path, std::optional<TLogTime> at, TCliIo& io);

// Stores the parked activity as an entry stopped now (or at `at`) with the
// text given, cut at 11:59 PM when it began on another day, and clears the
// running flag.
void StopTiming(const std::string& path, const std::string& activityUtf8,
                std::optional<TLogTime> at, TCliIo& io);

// Clears the running flag; nothing is stored.
void CancelTiming(const std::string& path, TCliIo& io);

// Whether the log at `path` is being timed, after opening it.
bool IsTiming(const std::string& path);

}  // namespace cli
