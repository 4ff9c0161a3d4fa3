/*
 * Runs one command from its words to its exit code. RunCli answers help and version itself; for
 * the rest it installs the message box handler, resets LogOptions, and lets RunCommand find the
 * command, parse its arguments and call it. Failures travel as exceptions up to RunCli, which
 * turns them into an error line and a code.
 */
#include "cli/run_cli.h"

#include <algorithm>
#include <array>
#include <exception>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "log/log_options.h"
#include "platform/core/message_box.h"
#include "platform/core/version_info.h"

namespace cli {

namespace {

constexpr std::string_view kProgram = "kestravo-log";
constexpr const char* kOutputLost = "The output cannot be written.";

constexpr TOptionSpec kListOptions[] = {{"duration"}};
// Names stand without their leading dashes. Those marked true take a value, as in "--field C"; the
// others are plain switches.
constexpr TOptionSpec kExportOptions[] = {
    {"field", true},    {"record", true}, {"headers"},      {"no-headers"},
    {"remove-returns"}, {"keep-returns"}, {"duration"},     {"no-duration"},
    {"total"},          {"no-total"},     {"format", true},
};
constexpr TOptionSpec kReportOptions[] = {
    {"from", true},       {"to", true},     {"today"},          {"week"},
    {"last-week"},        {"month"},        {"by", true},       {"round", true},
    {"round-mode", true}, {"format", true}, {"category", true}, {"tag", true},
};
constexpr TOptionSpec kAtOption[] = {{"at", true}};
constexpr TOptionSpec kStatusOptions[] = {{"format", true}};

struct TCommand {
  std::string_view Name;
  TCommandSyntax Syntax;
  void (*Run)(const TArguments&, TCliIo&);
};

// The two numbers are the fewest and most positional arguments, FILE included: add has 4 and 5 for
// FILE DATE START STOP and an optional ACTIVITY. Commands index Positional relying on the lower
// bound, so lowering it here needs a check there.
const std::array<TCommand, 14> kCommands = {{
    {"new", {1, 3, {}}, RunNew},
    {"add", {4, 5, {}}, RunAdd},
    {"list", {1, 1, kListOptions}, RunList},
    {"info", {1, 1, {}}, RunInfo},
    {"export", {2, 2, kExportOptions}, RunExport},
    {"sort", {1, 1, {}}, RunSort},
    {"check", {1, 1, {}}, RunCheck},
    {"repair", {1, 1, {}}, RunRepair},
    {"report", {1, 1, kReportOptions}, RunReport},
    {"start", {1, 1, kAtOption}, RunStart},
    {"stop", {1, 2, kAtOption}, RunStop},
    {"cancel", {1, 1, {}}, RunCancel},
    {"toggle", {1, 2, kAtOption}, RunToggle},
    {"status", {1, 1, kStatusOptions}, RunStatus},
}};

// Message boxes of the store become the run's one error line.
class TErrorLineBoxes {
 public:
  // The handler holds a reference to io, so this object must be gone before io is. ErrorReported
  // keeps RunCli from printing a second line for the same failure.
  explicit TErrorLineBoxes(TCliIo& io)
      : Previous(SetMessageBoxHandler(
            [&io](HWND, std::string_view text, std::string_view caption, unsigned type) {
              io.Err << kProgram << ": " << caption << ": " << text << '\n';
              io.ErrorReported = true;
              return DefaultMessageBoxAnswer(type);
            })) {}
  // Puts back the handler found at construction, also when an exception ends the run. Copying is
  // ruled out because a copy would restore it a second time.
  ~TErrorLineBoxes() { SetMessageBoxHandler(std::move(Previous)); }
  TErrorLineBoxes(const TErrorLineBoxes&) = delete;
  TErrorLineBoxes& operator=(const TErrorLineBoxes&) = delete;

 private:
  TMessageBoxHandler Previous;
};

void RunCommand(std::span<const std::string> args, TCliIo& io) {
  if (args.empty())
    FailUsage("no command given");
  const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const TCommand& c) { return c.Name == args[0]; });
  if (command == kCommands.end())
    FailUsage("unknown command '" + args[0] + "'");
  // The command word is dropped, so Positional[0] is the log's path.
  const TArguments arguments = ParseArguments(command->Name, args.subspan(1), command->Syntax);
  command->Run(arguments, io);
}

}  // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TCliIo io{out, err};
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    // The flush brings out a write error while it can still change the exit code.
    if (out << kHelpText << std::flush)
      return kExitOk;
    err << kProgram << ": " << kOutputLost << '\n';
    return kExitFailure;
  }
  if (!args.empty() && args[0] == "--version") {
    out << kProgram << ' ' << ProgramProductVersion() << '\n';
    return kExitOk;
  }
  TErrorLineBoxes boxes(io);
  // LogOptions is global, so without the reset a second run in the same process would start from
  // the first one's state.
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  try {
    RunCommand(args, io);
    // Output may sit in the buffer until now, so a command can finish its work and still fail
    // here.
    if (!out.flush())
      Fail(kOutputLost);
    return kExitOk;
  } catch (const TCliError& error) {
    // When a message box has already given the line, only the exit code is left to return.
    if (!io.ErrorReported) {
      err << kProgram << ": " << error.Message;
      if (error.ExitCode == kExitUsage)
        err << " (see " << kProgram << " --help)";
      err << '\n';
    }
    return error.ExitCode;
  } catch (const std::exception& error) {
    err << kProgram << ": " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace cli
