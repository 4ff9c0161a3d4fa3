// The Log menu's Information command: a pass that totals the open log, then
// the dialog that shows the summary.
#include "log/log_options.h"
#include "log/log_summary.h"
#include "ui/gauge_window.h"
#include "ui/info_dialog.h"
#include "ui/main_window.h"
#include "ui/store_error_box.h"

void TMainWindow::CmInformation() {
  TSummaryResult result;
  {
    TGaugeWindow gauge(this, "Calculating Duration", static_cast<int>(LogOptions.EntryCount));
    gauge.Create();
    gauge.ShowWindow(SW_SHOW);
    gauge.SetCursor(nullptr, IDC_WAIT);
    result = SummarizeLog([&gauge](std::uint32_t k) { gauge.SetGaugeValue(static_cast<int>(k)); });
  }
  // A damaged log gets no summary: it would show entries that were not read.
  if (!result.Status.Ok()) {
    ReportStoreResult(this, result.Status);
    return;
  }
  TInfoDialog(this, *result.Summary).Execute();
}
