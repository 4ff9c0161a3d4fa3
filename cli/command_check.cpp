#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/damage_report.h"
#include "cli/open_log.h"
#include "log/log_options.h"
#include "log/log_salvage.h"

namespace cli {

void RunCheck(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  // Every entry is read, none is kept.
  const TSalvageResult read = VisitReadableEntries({}, [](const TEntryView&, std::uint32_t) {});
  RequireWhole(read);
  // A parked activity is part of the log too: the window program resumes it.
  ReadParkedActivity();
  const std::uint32_t count = LogOptions.EntryCount;
  io.Out << count << (count == 1 ? " entry" : " entries") << '\n';
}

}  // namespace cli
