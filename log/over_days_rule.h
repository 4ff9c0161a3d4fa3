// An activity timed past midnight is cut at 11:59 PM of the day it began.
#pragma once

#include "log/log_item.h"

// The message that tells the user so when the activity is stopped.
inline constexpr const char* kOverDaysStopMessage =
    "The activity has run over days, the log will be stopped at 11:59PM of the day it was "
    "started.";

// Gives `item`, stopped today, its stop time: `stop`, or 11:59 PM when it was
// started on another day. True when it was cut.
bool StopWithOverDaysRule(TLogItem& item, TLogTime stop);
