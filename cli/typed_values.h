// Dates and times given on the command line, checked as the Enter dialog
// checks typed ones.
#pragma once

#include <string>
#include <string_view>

#include "log/log_date.h"
#include "log/log_time.h"

namespace cli {

// "dd/mm/yyyy"; fails with the Enter dialog's message. `what` names the
// option ("--from").
TLogDate DateOption(const std::string& value, std::string_view what);

// "hh:mm AM" or "hh:mm PM" (letters in either case) of today.
TLogTime TimeOption(const std::string& value, std::string_view what);

}  // namespace cli
