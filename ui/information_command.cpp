// The Log menu's Information command: a pass that totals the open log, then
// the dialog that shows the summary.
#include "log/log_options.h"
#include "log/log_summary.h"
#include "ui/info_dialog.h"
#include "ui/main_window.h"
#include "ui/pass_progress.h"
#include "ui/repair_offer.h"

void TMainWindow::CmInformation() {
  TSummaryResult result;
  {
    TPassProgress progress(this, "Calculating Duration", LogOptions.EntryCount);
    result = SummarizeLog(progress.Step());
  }
  // A damaged log gets no summary: it would show entries that were not read.
  if (!result.Status.Ok()) {
    ReportStoreResultOfferingRepair(this, result.Status);
    return;
  }
  TInfoDialog(this, *result.Summary).Execute();
}
