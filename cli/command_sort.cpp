#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/open_log.h"
#include "log/log_sort.h"

namespace cli {

void RunSort(const TArguments& args, TCliIo&) {
  OpenLog(args.Positional[0]);
  // A parked activity is not sorted in: it stays behind the entries.
  Require(SortLogEntries());
}

}  // namespace cli
