/*
 * Wraps the store's calls so that a failed result ends the command. The functions share the global
 * LogOptions, which OpenLog has to fill before the others are used.
 */
#include "cli/open_log.h"

#include "cli/cli_error.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"

namespace cli {

void OpenLog(const std::string& path) {
  Require(OpenCurrentLog(path));
}

TLogItem ReadParkedActivity() {
  if (LogOptions.Running != 1)
    return TLogItem();
  TLogReader reader(LogOptions.FileName, LogOptions.RunningEntryPos);
  std::unique_ptr<TLogItem> parked = reader.Read();
  if (!parked) {
    const TStoreResult& error = reader.GetError();
    // Other errors are passed on as they are; damage is reworded to say that the parked activity
    // is affected.
    if (error.GetCode() != TStoreResult::TCode::Damaged)
      Fail(error.Message());
    Fail("The running activity parked in " + LogOptions.FileName + " cannot be read (" +
         error.Detail() + ").");
  }
  return *parked;
}

void CloseChangedLog(const TLogItem& parked) {
  Require(SaveRunState(parked));
}

}  // namespace cli
