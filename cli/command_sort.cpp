#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/open_log.h"
#include "log/log_sort.h"

namespace cli {

void RunSort(const TArguments& args, TCliIo&) {
  OpenLog(args.Positional[0]);
  const TLogItem parked = ReadParkedActivity();
  Require(SortLogEntries());
  CloseChangedLog(parked);
}

}  // namespace cli
