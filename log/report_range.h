// The date ranges a report is asked for by name, around a given day.
#pragma once

#include "log/log_date.h"

struct TDateRange {
  TLogDate From;
  TLogDate To;  // included
};

// Monday to Sunday of the ISO week holding `day`.
TDateRange WeekOf(TLogDate day);
// The week before the one holding `day`.
TDateRange WeekBefore(TLogDate day);
// The first to the last day of the month holding `day`.
TDateRange MonthOf(TLogDate day);
