// The Log menu's Enter New command: an entry typed in by hand, appended to the
// log and announced to the list window.
#include "log/log_options.h"
#include "ui/entry_dialog_run.h"
#include "ui/main_window.h"

void TMainWindow::CmEnterNew() {
  TLogItem entry;
  if (RunEntryDialog(entry, this, LogOptions.EntryCount + 1, TEntryForm::New))
    StoreEntry(entry, false);
}
