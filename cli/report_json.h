// A report as JSON for other programs: minutes as numbers, days in ISO 8601.
#pragma once

#include <string>

#include "log/log_report.h"

namespace cli {

// One object: the range asked for (null ends when open), the grouping, the
// rounding, one object per row and the totals. Texts become UTF-8.
std::string ReportJson(const TReport& report, const TReportQuery& query);

}  // namespace cli
