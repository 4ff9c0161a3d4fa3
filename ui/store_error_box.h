// The box that tells the user a log file could not be read or written.
#pragma once

#include "log/store_result.h"
#include "platform/core/message_box.h"

// Shows `result` with the caption "File Error" and a stop icon when it is a
// failure; returns whether it succeeded.
bool ReportStoreResult(HWND owner, const TStoreResult& result);

// The same for the opening of a log, where a file that is not a log has
// shown its own box.
bool ReportOpenResult(HWND owner, const TStoreResult& result);
