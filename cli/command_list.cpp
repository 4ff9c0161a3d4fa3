#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_reader.h"

namespace cli {

void RunList(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const bool show_duration = args.Has("duration");

  // File order, so the entries are read one by one rather than collected
  // sorted; the lines are printed only once every entry was read.
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  Require(reader.GetError());
  const std::uint32_t count = LogOptions.EntryCount;
  TLogItem entry{TLogDate(), TLogTime(), TLogTime(), std::string()};
  std::string lines;
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (!reader.ReadInto(entry))
      Require(DamagedAt(reader, i, count));
    lines += ToTerminalText(entry.ListLine(show_duration));
    lines += '\n';
  }
  io.Out << lines;
}

}  // namespace cli
