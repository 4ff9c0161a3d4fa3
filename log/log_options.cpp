#include "log/log_options.h"

TLogOptions LogOptions;

void TLogOptions::SetNewLogDefaults() {
  FieldDelimiter = ',';
  RecordDelimiter = '\n';
  RemoveReturns = 0;
  FieldHeaders = 1;
  IncludeDuration = 1;
  IncludeTotalDuration = 1;
  ShowDuration = 1;
  ShowHeaders = 1;
  DeleteConfirm = 1;
}

void TLogOptions::SetStartValues() {
  SetNewLogDefaults();
  RunningEntryPos = 0;
  Running = 0;
  HaveFile = 0;
  ListWindowOpen = 0;
}
