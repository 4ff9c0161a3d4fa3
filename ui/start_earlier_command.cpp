// The Log menu's Started Earlier command: Start, with the start set back to a
// time of today the user names.
#include "log/log_options.h"
#include "ui/main_window.h"
#include "ui/start_earlier_dialog.h"

void TMainWindow::CmStartEarlier() {
  if (!LogOptions.HaveFile || LogOptions.Running == 1) {
    StartActivity();
    return;
  }
  const std::optional<TLogTime> start = RunStartEarlierDialog(this);
  if (!start)
    return;
  StartActivity();
  if (LogOptions.Running == 1)
    CurrentActivity.StartTime = *start;
}
