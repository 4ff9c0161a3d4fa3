// ISO 8601 texts of an entry's day and local times, for the exports that
// other programs read.
#pragma once

#include <string>

#include "log/log_date.h"
#include "log/log_time.h"

// "yyyy-mm-dd".
std::string IsoDateText(TLogDate date);
// "hh:mm", 24-hour, of the instant's local time.
std::string IsoTimeText(TLogTime time);
// "yyyy-mm-ddThh:mm:00+hh:mm": the local hour and minute of `time` on `date`
// (an entry's times are instants of the day they were typed), with the
// offset from UTC that the local time zone has then.
std::string IsoLocalDateTimeText(TLogDate date, TLogTime time);
