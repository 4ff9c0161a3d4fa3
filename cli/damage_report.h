// How the reading commands report a damaged log: the damage, and the way to
// repair it.
#pragma once

#include <string>

#include "log/log_salvage.h"

namespace cli {

// What follows the damage the reading commands report.
inline constexpr const char* kRepairAdvice =
    " \"kestravo-log repair\" keeps the entries that can be read.";

// Fails, naming the damage and the way to repair it, unless `read` read the
// whole open log.
void RequireWhole(const TSalvageResult& read);

}  // namespace cli
