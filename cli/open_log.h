// Opening and closing a log as the window program does, through the store.
#pragma once

#include <string>

#include "log/log_item.h"

namespace cli {

// Resets LogOptions to the program's start values and opens `path` through
// the store; then FileName and HaveFile are set.
void OpenLog(const std::string& path);

// The activity a closed log holds parked while it was being timed, or the
// default entry when none is parked.
TLogItem ReadParkedActivity();

// What the window program's Close writes: the running flag and the parked
// activity behind the entries. The store's own changes keep a parked
// activity, so only a new log needs it.
void CloseChangedLog(const TLogItem& parked);

}  // namespace cli
