// The CSV kind of export, for spreadsheets and data tools: RFC 4180 records
// in UTF-8 without a byte-order mark, ended by CR LF; ISO dates, 24-hour
// times, the duration in minutes and as h:mm; the activity's line breaks
// kept inside its quotes, and an activity that a spreadsheet would take for
// a formula disarmed.
#pragma once

#include "log/log_store.h"

class TTextStream;

// A row of column names, one row per entry of the open log and, when
// `total_row` is set, a last row with the total. `step` is called with 1 to N.
TStoreResult WriteCsvExport(TTextStream& out, bool totalRow, const TStepCallback& step = {});
