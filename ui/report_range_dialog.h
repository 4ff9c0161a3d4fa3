// The report window's custom range: two dates typed as dd/mm/yyyy.
#pragma once

#include "log/report_range.h"

class TWindow;

// Shows `range`, and on OK takes the dates typed. Refused dates are told
// with the Enter dialog's messages and asked again. False on Cancel.
bool RunReportRangeDialog(TWindow* parent, TDateRange& range);
