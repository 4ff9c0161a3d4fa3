// The Log menu's Sort command: the stored entries put into date and
// start-time order and written back in place.
#include "log/log_options.h"
#include "log/log_sort.h"
#include "ui/main_window.h"
#include "ui/pass_progress.h"
#include "ui/repair_offer.h"

void TMainWindow::SortLog() {
  SetCursor(nullptr, IDC_WAIT);
  TStoreResult result;
  {
    TPassProgress progress(this, "Sorting Log", LogOptions.EntryCount);
    // Up while reading, back down to 0 while writing.
    result = SortLogEntries(progress.Step(), progress.Step());
    SetCursor(nullptr, IDC_ARROW);
  }
  // A damaged log is left as it was unless the user has it repaired.
  ReportStoreResultOfferingRepair(this, result);
}
