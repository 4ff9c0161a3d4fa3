// What the windows do when they meet a damaged log: say what is wrong and
// offer to repair it. Nothing is rewritten unless the user says Yes.
#pragma once

#include <string>

#include "log/store_result.h"

class TWindow;

// Shows `message` (the damage, and what the window did about it) with the
// question whether to repair, No being the default. On Yes repairs the open
// log with a progress window and says where the damaged file was kept, or
// why the repair failed. Returns whether the log was repaired.
bool OfferRepair(TWindow* owner, const std::string& message);

// Shows a failure as ReportStoreResult does, but a damaged log with the
// offer to repair it. Returns whether `result` succeeded.
bool ReportStoreResultOfferingRepair(TWindow* owner, const TStoreResult& result);
