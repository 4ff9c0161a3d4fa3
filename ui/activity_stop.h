// The end of timing: the stop time, the over-days rule and the Activity
// Stopped dialog.
#pragma once

#include <cstdint>

#include "log/log_item.h"
#include "ui/stop_dialog.h"

class TWindow;

// Takes the stop time of `item`; an activity that has run past midnight is cut
// at 11:59 PM, after telling the user. Then runs the Activity Stopped dialog
// for entry `number`: kStopOk, kStopContinue or kStopCancel.
int StopLogItem(TLogItem& item, TWindow* parent, std::uint32_t number);
