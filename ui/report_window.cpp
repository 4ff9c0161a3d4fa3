/*
 * Shows one report twice: as timesheet lines in a list over the upper half and as a day chart
 * below it. The range and grouping commands change the window's state and then call Refresh, which
 * reads the log and rebuilds Report, Table and Lines, each from the one before. Copying and saving
 * use the Table already built, and painting lays the chart out again from Report, so none of them
 * reads the log.
 */
#include "ui/report_window.h"

#include "log/log_item.h"
#include "log/log_options.h"
#include "log/text_file.h"
#include "platform/core/path_split.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/dc.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/gui/owner_data_list_box.h"
#include "res/resource_ids.h"
#include "ui/repair_offer.h"
#include "ui/report_chart.h"
#include "ui/report_range_dialog.h"
#include "ui/store_error_box.h"

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 480;

// Cuts the text at each newline and drops the newline. "a\n\nb\n" gives "a", "" and "b": a final
// newline adds no empty line, and empty text gives no lines at all.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    // Without a further newline, end is npos and the count is far too large, which substr cuts
    // down to the rest of the text.
    lines.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos)
      break;
    begin = end + 1;
  }
  return lines;
}

std::string DateText(TLogDate date) {
  return TLogItem(date, TLogTime(), TLogTime(), {}).DateText();
}

}  // namespace

TReportWindow::TReportWindow(TWindow* parent) : TFrameWindow(parent, {}) {
  List = new TOwnerDataListBox(this, IDC_REPORT_TABLE, 0, 0, kWidth, kHeight / 2);
  // LBS_NOINTEGRALHEIGHT keeps the list at the exact height it is given; otherwise it would shrink
  // to whole rows and leave a gap above the chart.
  List->Attr.Style = (List->Attr.Style & ~WS_BORDER) | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
  // The list fetches its rows from Lines by index, so its row count has to be reset whenever Lines
  // changes.
  List->SetLineSource([this](int index) { return Lines[static_cast<std::size_t>(index)]; });
  Attr.W = kWidth;
  Attr.H = kHeight;
  AssignMenu("MENU_3");
  Attr.AccelTable = IDA_REPORT_WINDOW;
  SetIcon(nullptr, IDI_STOPWATCH);
  // Set here because SetupWindow calls Refresh, which needs the dates; it agrees with the initial
  // Range of ThisWeek.
  Dates = WeekOf(TLogDate::Today());
}

// Lines is destroyed before the base class deletes the list, so the callback into this object is
// removed and the rows are dropped first.
TReportWindow::~TReportWindow() {
  List->SetLineSource(nullptr);
  List->ResetLines(0);
}

const TResponseTable& TReportWindow::GetResponseTable() const {
  static const TResponseTable table(
      &TFrameWindow::GetResponseTable(),
      {
          EV_WM_SIZE(&TReportWindow::EvSize),
          EV_COMMAND(IDM_REPORT_THIS_WEEK, &TReportWindow::CmThisWeek),
          EV_COMMAND_ENABLE(IDM_REPORT_THIS_WEEK, &TReportWindow::CeRange),
          EV_COMMAND(IDM_REPORT_LAST_WEEK, &TReportWindow::CmLastWeek),
          EV_COMMAND_ENABLE(IDM_REPORT_LAST_WEEK, &TReportWindow::CeRange),
          EV_COMMAND(IDM_REPORT_THIS_MONTH, &TReportWindow::CmThisMonth),
          EV_COMMAND_ENABLE(IDM_REPORT_THIS_MONTH, &TReportWindow::CeRange),
          EV_COMMAND(IDM_REPORT_CUSTOM_RANGE, &TReportWindow::CmCustomRange),
          EV_COMMAND_ENABLE(IDM_REPORT_CUSTOM_RANGE, &TReportWindow::CeRange),
          EV_COMMAND(IDM_REPORT_BY_DAY, &TReportWindow::CmByDay),
          EV_COMMAND_ENABLE(IDM_REPORT_BY_DAY, &TReportWindow::CeGrouping),
          EV_COMMAND(IDM_REPORT_BY_CATEGORY, &TReportWindow::CmByCategory),
          EV_COMMAND_ENABLE(IDM_REPORT_BY_CATEGORY, &TReportWindow::CeGrouping),
          EV_COMMAND(IDM_REPORT_COPY, &TReportWindow::CmCopy),
          EV_COMMAND(IDM_REPORT_SAVE, &TReportWindow::CmSave),
          EV_COMMAND(IDM_EXIT, &TReportWindow::CmClose),
      });
  return table;
}

void TReportWindow::SetupWindow() {
  TFrameWindow::SetupWindow();
  List->SetWindowFont(TableFont, true);
  Refresh();
}

void TReportWindow::Refresh() {
  TReportQuery query;
  query.From = Dates.From;
  query.To = Dates.To;
  query.By = Grouping;
  const TReportResult result = BuildReport(query);
  // After a failure the report is emptied, so that figures of an earlier range do not stay under
  // the new caption. The result's Report is read only on success.
  if (!ReportStoreResultOfferingRepair(this, result.Status)) {
    Report = TReport();
  } else {
    Report = *result.Report;
  }
  Table = MakeReportTable(Report, Grouping);
  Lines = SplitLines(TimesheetText(Table));
  List->ResetLines(static_cast<int>(Lines.size()));
  SetCaption(LogOptions.ProjectName + " - Report " + DateText(Dates.From) + " to " +
             DateText(Dates.To));
  Invalidate();
}

// Today is read at each call, so choosing the same command on a later day can move the dates.
// Custom must not be passed, as it would get the dates of the month.
void TReportWindow::ShowRange(TReportRange range) {
  const TLogDate today = TLogDate::Today();
  Range = range;
  Dates = range == TReportRange::ThisWeek   ? WeekOf(today)
          : range == TReportRange::LastWeek ? WeekBefore(today)
                                            : MonthOf(today);
  Refresh();
}

void TReportWindow::CmCustomRange() {
  // The dialog works on a copy, so Cancel leaves both the dates and the checked menu item as they
  // were.
  TDateRange chosen = Dates;
  if (!RunReportRangeDialog(this, chosen))
    return;
  Range = TReportRange::Custom;
  Dates = chosen;
  Refresh();
}

void TReportWindow::CmByDay() {
  Grouping = TReportGrouping::Day;
  Refresh();
}

void TReportWindow::CmByCategory() {
  Grouping = TReportGrouping::Category;
  Refresh();
}

void TReportWindow::CmCopy() {
  SetClipboardText(TabSeparatedText(Table));
}

void TReportWindow::CmSave() {
  // OFN_OVERWRITEPROMPT has the dialog ask before an existing file is chosen, so the write below
  // follows without another question.
  TOpenSaveDialog::TData data(
      OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
      "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*|", {}, "csv");
  data.FileName = SplitPath(LogOptions.FileName).Name + "-report.csv";
  if (TFileSaveDialog(this, data).Execute() != IDOK)
    return;
  ReportStoreResult(this, WriteWholeFile(data.FileName, CsvText(Table)));
}

// Serves all four range commands and tells them apart by id; an id that is none of the first three
// counts as Custom.
void TReportWindow::CeRange(TCommandEnabler& enabler) {
  const unsigned id = enabler.GetId();
  const TReportRange range = id == IDM_REPORT_THIS_WEEK    ? TReportRange::ThisWeek
                             : id == IDM_REPORT_LAST_WEEK  ? TReportRange::LastWeek
                             : id == IDM_REPORT_THIS_MONTH ? TReportRange::ThisMonth
                                                           : TReportRange::Custom;
  enabler.Enable(LogOptions.HaveFile != 0);
  enabler.SetCheck(range == Range ? BF_CHECKED : BF_UNCHECKED);
}

void TReportWindow::CeGrouping(TCommandEnabler& enabler) {
  const TReportGrouping grouping =
      enabler.GetId() == IDM_REPORT_BY_DAY ? TReportGrouping::Day : TReportGrouping::Category;
  enabler.Enable(LogOptions.HaveFile != 0);
  enabler.SetCheck(grouping == Grouping ? BF_CHECKED : BF_UNCHECKED);
}

// Must split the height as EvSize does: with a client height of 301 the list takes 150 pixels and
// the chart runs from 150 to 301.
TRect TReportWindow::ChartArea() const {
  const TRect client = GetClientRect();
  return TRect(0, client.Height() / 2, client.Width(), client.Height());
}

void TReportWindow::EvSize(unsigned, const TSize& size) {
  List->MoveWindow(0, 0, size.cx, size.cy / 2, true);
  // The chart is fitted to the client area, so a new size calls for a full redraw, not just of the
  // strip uncovered.
  Invalidate();
}

void TReportWindow::Paint(TDC& dc, bool erase, TRect& rect) {
  TFrameWindow::Paint(dc, erase, rect);
  const TRect area = ChartArea();
  DrawDayChart(dc, LayOutDayChart(Report.Days, Dates, area), area);
}
