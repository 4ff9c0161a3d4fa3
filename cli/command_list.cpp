#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/damage_report.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_options.h"
#include "log/log_salvage.h"

namespace cli {

void RunList(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const bool show_duration = args.Has("duration");

  // File order; every entry that can be read is listed, then the damage.
  std::string lines;
  const TSalvageResult read = VisitReadableEntries({}, [&](const TLogItem& entry, std::uint32_t) {
    lines += ToTerminalText(entry.ListLine(show_duration));
    lines += '\n';
  });
  Require(read.Status);
  io.Out << lines;
  RequireWhole(read);
}

}  // namespace cli
