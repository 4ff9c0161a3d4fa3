/*
 * Hands the parsed arguments of the timing commands to the functions that open the log and change
 * it; no state is kept here.
 */
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/terminal_timing.h"
#include "cli/typed_values.h"

namespace cli {

namespace {

// A repeated --at is checked each time and the last one wins. With none given the result stays
// empty, which StartTiming and StopTiming take as now.
std::optional<TLogTime> AtOption(const TArguments& args, std::string_view command) {
  std::optional<TLogTime> at;
  for (const auto& [name, value] : args.Options) {
    if (name == "at")
      at = TimeOption(value, std::string(command) + ": --at");
  }
  return at;
}

std::string ActivityArgument(const TArguments& args) {
  return args.Positional.size() > 1 ? args.Positional[1] : std::string();
}

}  // namespace

void RunStart(const TArguments& args, TCliIo& io) {
  StartTiming(args.Positional[0], AtOption(args, "start"), io);
}

void RunStop(const TArguments& args, TCliIo& io) {
  StopTiming(args.Positional[0], ActivityArgument(args), AtOption(args, "stop"), io);
}

void RunCancel(const TArguments& args, TCliIo& io) {
  CancelTiming(args.Positional[0], io);
}

void RunToggle(const TArguments& args, TCliIo& io) {
  const std::string& path = args.Positional[0];
  // Parsed before IsTiming opens the log, so a wrong time fails first. The function chosen below
  // then opens the log again.
  const std::optional<TLogTime> at = AtOption(args, "toggle");
  if (IsTiming(path)) {
    StopTiming(path, ActivityArgument(args), at, io);
  } else {
    StartTiming(path, at, io);
  }
}

}  // namespace cli
