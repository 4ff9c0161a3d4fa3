/*
 * Turns the totals of days into a bar chart in two steps. LayOutDayChart works out slots, bars,
 * labels and hour lines without a device context, and DrawDayChart paints them and must be given
 * the same area. Days without a total keep their slot, so the bars follow the calendar. An invalid
 * or reversed range gives a layout without bars, for which just the white ground is painted.
 */
#include "ui/report_chart.h"

#include <algorithm>

#include "log/log_item.h"
#include "log/report_table.h"
#include "platform/gui/color.h"
#include "platform/gui/dc.h"
#include "platform/gui/font.h"

namespace {

constexpr int kLabelHeight = 16;
constexpr int kScaleWidth = 32;  // the hour labels left of the bars
constexpr int kCharWidth = 7;    // of the chart's font, near enough for spacing
constexpr const char* kWeekdayLetters[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

// Picks the longest label that fits: for up to 7 days with slots of 42 pixels or more, the weekday
// and five characters of the date; from 21 pixels, the first two characters; below that, nothing.
std::string DayLabel(TLogDate day, int slotWidth, std::size_t count) {
  if (count <= 7 && slotWidth >= 6 * kCharWidth)
    return std::string(kWeekdayLetters[Weekday(day)]) + ' ' +
           TLogItem(day, TLogTime(), TLogTime(), {}).DateText().substr(0, 5);
  if (slotWidth >= 3 * kCharWidth)
    return TLogItem(day, TLogTime(), TLogTime(), {}).DateText().substr(0, 2);
  return {};
}

}  // namespace

TChartLayout LayOutDayChart(const std::vector<TDayTotal>& days, TDateRange range, TRect area) {
  TChartLayout layout;
  if (!range.From.IsValid() || !range.To.IsValid() || range.To < range.From)
    return layout;
  std::uint32_t first = range.From.Value();
  const std::uint32_t last = range.To.Value();
  if (last - first + 1 > kMaxChartDays) {
    // The latest days are kept. If the limit were 31, a range of 40 days would start at its tenth
    // day.
    first = last - kMaxChartDays + 1;
    layout.Cut = true;
  }
  const std::size_t count = last - first + 1;
  for (std::uint32_t d = first; d <= last; ++d)
    layout.Bars.push_back({TLogDate(d), 0, {}, {}, {}});
  std::int64_t most = 0;
  for (const TDayTotal& day : days) {
    if (day.Day.Value() < first || day.Day.Value() > last)
      continue;
    // Day values run on by one, so the distance from `first` is the index of the bar. If a day is
    // listed twice, its last total stands.
    layout.Bars[day.Day.Value() - first].Minutes = day.Minutes;
    most = std::max(most, day.Minutes);
  }
  // Rounded up to whole hours, so 125 minutes give 184 / 60 = 3. The minimum of 1 keeps the
  // divisions below from dividing by zero when no time was logged.
  layout.ScaleHours = static_cast<int>(std::max<std::int64_t>(1, (most + 59) / 60));

  const int left = area.left + kScaleWidth;
  const int top = area.top + kLabelHeight / 2;
  layout.AxisY = area.bottom - kLabelHeight;
  const int height = std::max(1, layout.AxisY - top);
  const int width = std::max(1, area.right - left);
  const int slot = std::max(1, width / static_cast<int>(count));
  // Hour lines no closer than a label's height.
  const int step = std::max(1, layout.ScaleHours * kLabelHeight / height + 1);
  for (int h = step; h <= layout.ScaleHours; h += step)
    layout.HourLines.push_back({h, layout.AxisY - h * height / layout.ScaleHours});

  for (std::size_t i = 0; i < count; ++i) {
    TChartBar& bar = layout.Bars[i];
    const int x = left + static_cast<int>(i) * slot;
    bar.Slot = TRect(x, top, x + slot, layout.AxisY);
    const int gap = slot >= 4 ? std::max(1, slot / 5) : 0;
    // Multiplied before dividing so that the fraction is not lost: 90 minutes on a 2 hour scale
    // 100 pixels high give 9000 / 120 = 75.
    const auto barHeight = static_cast<int>(bar.Minutes * height /
                                            (static_cast<std::int64_t>(layout.ScaleHours) * 60));
    // Even a very short time gets a bar one pixel high, while a day without time keeps an empty
    // rectangle.
    if (bar.Minutes > 0)
      bar.Bar = TRect(x + gap, layout.AxisY - std::max(1, barHeight), x + slot - gap, layout.AxisY);
    bar.Label = DayLabel(bar.Day, slot, count);
  }
  return layout;
}

void DrawDayChart(TDC& dc, const TChartLayout& layout, TRect area) {
  const TColor white(255, 255, 255);
  const TColor grid(220, 220, 220);
  const TColor ink(0, 0, 0);
  const TColor barColour(178, 34, 34);  // the stopwatch's red
  dc.FillRect(area, TBrush(white));
  dc.SelectObject(TFont("MS Sans Serif", -11));
  dc.SetBkColor(white);
  dc.SetTextColor(ink);
  // front() and back() below need at least one bar.
  if (layout.Bars.empty())
    return;
  const int right = layout.Bars.back().Slot.right;
  const int left = layout.Bars.front().Slot.left;
  // Hour lines are painted first so that the bars cover them.
  for (const THourLine& line : layout.HourLines) {
    dc.FillRect(TRect(left, line.Y, right, line.Y + 1), TBrush(grid));
    dc.TextOut(area.left + 2, line.Y - kLabelHeight / 2, std::to_string(line.Hours) + " h");
  }
  for (const TChartBar& bar : layout.Bars) {
    if (bar.Minutes > 0)
      dc.FillRect(bar.Bar, TBrush(barColour));
    if (!bar.Label.empty())
      dc.TextOut(bar.Slot.left + 1, layout.AxisY + 2, bar.Label);
    // The time over a bar wide enough to hold it.
    if (bar.Minutes > 0 && bar.Slot.Width() >= 6 * kCharWidth)
      dc.TextOut(bar.Bar.left, bar.Bar.top - kLabelHeight, HoursMinutesText(bar.Minutes));
  }
  dc.FillRect(TRect(left, layout.AxisY, right, layout.AxisY + 1), TBrush(ink));
}
