#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_options.h"
#include "log/log_pass.h"

namespace cli {

void RunList(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const bool show_duration = args.Has("duration");

  // File order; the lines are printed only once every entry was read.
  std::string lines;
  Require(VisitEntries({}, [&](const TLogItem& entry, std::uint32_t) {
    lines += ToTerminalText(entry.ListLine(show_duration));
    lines += '\n';
  }));
  io.Out << lines;
}

}  // namespace cli
