// The report window's bar chart: the hours of each day of the range, one bar
// a day, empty days included.
#pragma once

#include <string>
#include <vector>

#include "log/log_report.h"
#include "log/report_range.h"
#include "platform/gui/geometry.h"

class TDC;

struct TChartBar {
  TLogDate Day;
  std::int64_t Minutes = 0;
  TRect Bar;          // empty for a day without time
  TRect Slot;         // the bar's column, down to the axis
  std::string Label;  // under the axis; empty when there is no room
};

struct THourLine {
  int Hours = 0;
  int Y = 0;
};

struct TChartLayout {
  std::vector<TChartBar> Bars;
  int AxisY = 0;                     // the base line of the bars
  int ScaleHours = 1;                // the top of the scale, whole hours
  std::vector<THourLine> HourLines;  // the whole hours marked on the scale
  bool Cut = false;                  // the range had more days than the chart shows
};

// Lays the days of `range` out in `area`. `days` are the report's totals in
// date order; days outside the range are ignored. At most kMaxChartDays are
// shown: the last ones of a longer range.
TChartLayout LayOutDayChart(const std::vector<TDayTotal>& days, TDateRange range, TRect area);

inline constexpr int kMaxChartDays = 366;

void DrawDayChart(TDC& dc, const TChartLayout& layout, TRect area);
