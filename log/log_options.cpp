#include "log/log_options.h"

TLogOptions LogOptions;

// The values themselves are the member initializers of TLogOptions.
void TLogOptions::SetNewLogDefaults() {
  const TLogOptions defaults;
  FieldDelimiter = defaults.FieldDelimiter;
  RecordDelimiter = defaults.RecordDelimiter;
  RemoveReturns = defaults.RemoveReturns;
  FieldHeaders = defaults.FieldHeaders;
  IncludeDuration = defaults.IncludeDuration;
  IncludeTotalDuration = defaults.IncludeTotalDuration;
  ShowDuration = defaults.ShowDuration;
  ShowHeaders = defaults.ShowHeaders;
  DeleteConfirm = defaults.DeleteConfirm;
}

void TLogOptions::SetStartValues() {
  const TLogOptions defaults;
  SetNewLogDefaults();
  RunningEntryPos = defaults.RunningEntryPos;
  Running = defaults.Running;
  HaveFile = defaults.HaveFile;
  ListWindowOpen = defaults.ListWindowOpen;
}
