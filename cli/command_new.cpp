/*
 * Creates a log file with an optional project name and owner, and refuses a path that is already
 * taken. Both names are checked before the disk is touched. The shared LogOptions are reset before
 * the file is created, and a file that cannot be closed properly is removed again.
 */
#include <filesystem>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_store.h"

namespace cli {

namespace {

// The New dialog's edits hold 49 characters.
constexpr std::size_t kNameLimit = 49;

std::string NameText(const TArguments& args, std::size_t index, std::string_view what) {
  if (args.Positional.size() <= index)
    return {};
  std::string text = ToLogText(args.Positional[index], what);
  // Measured after the conversion, so the limit applies to the text in the log's own encoding.
  if (text.size() > kNameLimit) {
    Fail(std::string(what) + " holds more than " + std::to_string(kNameLimit) + " characters.");
  }
  return text;
}

}  // namespace

void RunNew(const TArguments& args, TCliIo&) {
  const std::string& path = args.Positional[0];
  const std::string name = NameText(args, 1, "The project name");
  const std::string owner = NameText(args, 2, "The project owner");

  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone also counts as existing.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    Fail("The file " + path + " exists already; it is not replaced.");
  }

  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  Require(CreateLogFile(path, name, owner));
  try {
    CloseChangedLog(TLogItem());
  } catch (const TCliError&) {
    // The file did not exist before, so whatever is there now is ours.
    std::filesystem::remove(path, error);
    // The remove above reports through its error code instead of throwing, so the failure passed
    // on is the one from closing.
    throw;
  }
}

}  // namespace cli
