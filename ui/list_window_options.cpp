// The list window's options and the availability of its commands.
#include "log/log_options.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/owner_data_list_box.h"
#include "ui/list_window.h"

// The option flips between 0 and 1. Resetting the lines brings in their new text, and the repaint
// gives the header band the matching columns.
void TListWindow::CmShowDuration() {
  LogOptions.ShowDuration = 1 - LogOptions.ShowDuration;
  ShowEntries();
  Invalidate(true);
}

// Only the layout changes: the list starts at 20 with the band and at 0 without it, so the lines
// are not reset.
void TListWindow::CmShowHeaders() {
  LogOptions.ShowHeaders = 1 - LogOptions.ShowHeaders;
  const TRect client = GetClientRect();
  PlaceList(client.Width(), client.Height());
  Invalidate(true);
}

void TListWindow::CmDeleteConfirm() {
  LogOptions.DeleteConfirm = 1 - LogOptions.DeleteConfirm;
}

// The selection index is negative when no line is selected. CmEdit tests both conditions again, as
// a double click also leads to it.
void TListWindow::CeSelection(TCommandEnabler& enabler) {
  enabler.Enable(!ReadOnly && List->GetSelIndex() >= 0);
}

void TListWindow::CeAdd(TCommandEnabler& enabler) {
  enabler.Enable(!ReadOnly);
}

void TListWindow::CeShowDuration(TCommandEnabler& enabler) {
  enabler.SetCheck(LogOptions.ShowDuration == 1 ? BF_CHECKED : BF_UNCHECKED);
}

void TListWindow::CeShowHeaders(TCommandEnabler& enabler) {
  enabler.SetCheck(LogOptions.ShowHeaders == 1 ? BF_CHECKED : BF_UNCHECKED);
}

void TListWindow::CeDeleteConfirm(TCommandEnabler& enabler) {
  enabler.SetCheck(LogOptions.DeleteConfirm == 1 ? BF_CHECKED : BF_UNCHECKED);
}
