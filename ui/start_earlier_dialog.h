// "Started Earlier": the time of today at which the activity about to be
// timed really began.
#pragma once

#include <optional>

#include "log/log_time.h"

class TWindow;

// Asks for a time of today, not later than now, proposing now. One that lies
// before the stop of an entry already stored for today is taken only once the
// user confirms it. Nothing on Cancel.
std::optional<TLogTime> RunStartEarlierDialog(TWindow* parent);
