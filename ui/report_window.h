// The report window: the open log's time over a range of days, by day or by
// category, as the same table the tool prints, with a chart of the hours of
// each day. One pass over the log makes it, whatever its size.
#pragma once

#include <string>
#include <vector>

#include "log/log_report.h"
#include "log/report_range.h"
#include "log/report_table.h"
#include "platform/gui/font.h"
#include "platform/gui/frame_window.h"

class TCommandEnabler;
class TOwnerDataListBox;

enum class TReportRange { ThisWeek, LastWeek, ThisMonth, Custom };

class TReportWindow : public TFrameWindow {
 public:
  explicit TReportWindow(TWindow* parent);
  ~TReportWindow() override;

  TReportRange GetRange() const { return Range; }
  TDateRange GetDates() const { return Dates; }
  TReportGrouping GetGrouping() const { return Grouping; }
  const TReport& GetReport() const { return Report; }
  const TReportTable& GetTable() const { return Table; }
  // The lines the table shows: the tool's timesheet.
  const std::vector<std::string>& GetLines() const { return Lines; }
  TOwnerDataListBox& GetList() const { return *List; }
  // Where the chart is drawn, in client pixels.
  TRect ChartArea() const;

 protected:
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  const TResponseTable& GetResponseTable() const override;

 private:
  // Reads the log again for the range and grouping chosen.
  void Refresh();
  void ShowRange(TReportRange range);

  void CmThisWeek() { ShowRange(TReportRange::ThisWeek); }
  void CmLastWeek() { ShowRange(TReportRange::LastWeek); }
  void CmThisMonth() { ShowRange(TReportRange::ThisMonth); }
  void CmCustomRange();
  void CmByDay();
  void CmByCategory();
  void CmCopy();
  void CmSave();
  void CmClose() { CloseWindow(); }
  void CeRange(TCommandEnabler& enabler);
  void CeGrouping(TCommandEnabler& enabler);
  void EvSize(unsigned sizeType, const TSize& size);

  TReportRange Range = TReportRange::ThisWeek;
  TDateRange Dates;
  TReportGrouping Grouping = TReportGrouping::Day;
  TReport Report;
  TReportTable Table;
  std::vector<std::string> Lines;
  TOwnerDataListBox* List;  // a child window, deleted with this one
  TFont TableFont{"Fixedsys", -9};
};
