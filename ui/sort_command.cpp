// The Log menu's Sort command: the stored entries put into date and
// start-time order and written back in place.
#include "log/log_options.h"
#include "log/log_sort.h"
#include "ui/gauge_window.h"
#include "ui/main_window.h"
#include "ui/repair_offer.h"

void TMainWindow::SortLog() {
  SetCursor(nullptr, IDC_WAIT);
  TStoreResult result;
  {
    TGaugeWindow gauge(this, "Sorting Log", static_cast<int>(LogOptions.EntryCount));
    gauge.Create();
    gauge.ShowWindow(SW_SHOW);
    gauge.SetCursor(nullptr, IDC_WAIT);
    // Up while reading, back down to 0 while writing.
    const auto step = [&gauge](std::uint32_t value) {
      gauge.SetGaugeValue(static_cast<int>(value));
    };
    result = SortLogEntries(step, step);
    SetCursor(nullptr, IDC_ARROW);
  }
  // A damaged log is left as it was unless the user has it repaired.
  ReportStoreResultOfferingRepair(this, result);
}
