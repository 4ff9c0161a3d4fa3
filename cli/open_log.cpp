#include "cli/open_log.h"

#include <cerrno>
#include <cstdio>

#include "cli/cli_error.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"

namespace cli {

void OpenLog(const std::string& path) {
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  // The identification check reports a missing file as a file that is not a
  // log; the system's reason says more.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file)
    Fail(TStoreResult::FromErrno(TStoreResult::TCode::OpenFailed, path, errno).Message());
  std::fclose(file);
  Require(CheckLogFile(path));
  LogOptions.FileName = path;
  Require(ReadLogHeader());
  LogOptions.HaveFile = 1;
}

TLogItem ReadParkedActivity() {
  if (LogOptions.Running != 1)
    return TLogItem();
  TLogReader reader(LogOptions.FileName, LogOptions.RunningEntryPos);
  std::unique_ptr<TLogItem> parked = reader.Read();
  if (!parked) {
    const TStoreResult& error = reader.GetError();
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
