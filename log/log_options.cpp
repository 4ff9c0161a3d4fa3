/*
 * Defines the LogOptions record and resets groups of its fields from a default-constructed one, so
 * the member initializers stay the one source of the defaults. SetStartValues goes through
 * SetNewLogDefaults, which uses the two Take functions.
 */
#include "log/log_options.h"

TLogOptions LogOptions;

// The values themselves are the member initializers of TLogOptions.
void TLogOptions::SetNewLogDefaults() {
  const TLogOptions defaults;
  TakeExportOptions(defaults);
  TakeListOptions(defaults);
}

void TLogOptions::TakeExportOptions(const TLogOptions& from) {
  FieldDelimiter = from.FieldDelimiter;
  RecordDelimiter = from.RecordDelimiter;
  RemoveReturns = from.RemoveReturns;
  FieldHeaders = from.FieldHeaders;
  IncludeDuration = from.IncludeDuration;
  IncludeTotalDuration = from.IncludeTotalDuration;
}

void TLogOptions::TakeListOptions(const TLogOptions& from) {
  ShowDuration = from.ShowDuration;
  ShowHeaders = from.ShowHeaders;
  DeleteConfirm = from.DeleteConfirm;
}

void TLogOptions::SetStartValues() {
  const TLogOptions defaults;
  SetNewLogDefaults();
  // The entry count, the project names, the file name and the other offsets keep their values
  // here.
  RunningEntryPos = defaults.RunningEntryPos;
  Running = defaults.Running;
  HaveFile = defaults.HaveFile;
  ListWindowOpen = defaults.ListWindowOpen;
}
