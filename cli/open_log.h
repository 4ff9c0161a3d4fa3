// Opening and closing a log as the window program does, through the store.
#pragma once

#include <string>

#include "log/log_item.h"

namespace cli {

// Resets LogOptions to the program's start values, runs the identification
// check and reads the header of `path`; then FileName and HaveFile are set.
void OpenLog(const std::string& path);

// The activity a closed log holds parked while it was being timed, or the
// default entry when none is parked. A command that changes the log holds it
// in memory, as the window program holds the activity it resumed.
TLogItem ReadParkedActivity();

// What the window program's Close writes: the entry count, the running flag
// and the end of the entry area, and the parked activity behind the entries.
// Run after every change, so that the log is closed as the window program
// leaves it.
void CloseChangedLog(const TLogItem& parked);

}  // namespace cli
