#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/open_log.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_repair.h"

namespace cli {

void RunRepair(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  // A parked activity that can be read stays parked; one that cannot is
  // dropped, which the repair counts as damage.
  TLogItem parked;
  bool parkedReadable = true;
  if (LogOptions.Running == 1) {
    TLogReader reader(LogOptions.FileName, LogOptions.RunningEntryPos);
    std::unique_ptr<TLogItem> item = reader.Read();
    parkedReadable = item != nullptr;
    if (item)
      parked = *item;
  }

  const TRepairResult repair = RepairLogFile({}, parkedReadable);
  const std::string kept =
      repair.DamagedCopy.empty() ? "" : " The damaged log was kept as " + repair.DamagedCopy + ".";
  if (!repair.Status.Ok())
    Fail(repair.Status.Message() + kept);
  if (repair.DamagedCopy.empty()) {
    io.Out << "The log " << LogOptions.FileName << " reads whole; nothing was changed.\n";
    return;
  }
  // The rewrite kept the run state; only a parked activity that could not
  // be read is dropped.
  if (!parkedReadable) {
    LogOptions.Running = 0;
    try {
      CloseChangedLog(parked);
    } catch (TCliError& error) {
      error.Message += kept;
      throw;
    }
  }

  const std::uint32_t found = repair.Damage.Found;
  io.Out << "The damaged log was kept as " << repair.DamagedCopy << ".\n";
  if (repair.Damage.Any())
    io.Out << "Found: " << repair.Damage.Describe() << ".\n";
  if (!parkedReadable)
    io.Out << "The running activity parked in it could not be read and was dropped.\n";
  io.Out << "The log " << LogOptions.FileName << " now holds the " << found
         << (found == 1 ? " entry" : " entries") << " that could be read.\n";
}

}  // namespace cli
