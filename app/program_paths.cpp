#include "app/program_paths.h"

#include <filesystem>
#include <system_error>

#include "app/program_globals.h"
#include "app/settings.h"
#include "platform/core/path_split.h"

namespace {

bool EndsWithSeparator(const std::string& directory) {
  if (directory.empty())
    return false;
  const char last = directory.back();
  return last == '/' || (std::filesystem::path::preferred_separator == '\\' && last == '\\');
}

}  // namespace

TProgramPaths LocateProgramFiles(const std::string& program_path) {
  const TPathParts program = SplitPath(program_path);
  const std::string directory = program.Drive + program.Dir;

  TProgramPaths paths;
  paths.SettingsPath = directory + kSettingsFileName;
  paths.HelpPath = directory + kHelpFileName;
  if (ReadSetting(settings::NetShared, paths.SettingsPath) == 0)
    return paths;

  // Names keep their case: on a case-sensitive file system an upper-case name
  // would be another directory.
  std::string user = ReadSetting(settings::UserDirectory, paths.SettingsPath);
  if (EndsWithSeparator(user)) {
    paths.SettingsPath = user + kSettingsFileName;
    user.pop_back();
  } else {
    paths.SettingsPath =
        user + std::string(1, std::filesystem::path::preferred_separator) + kSettingsFileName;
  }
  paths.UserDirectory = user;
  return paths;
}

void SetProgramPaths(const std::string& program_path) {
  const TProgramPaths paths = LocateProgramFiles(program_path);
  SettingsPath = paths.SettingsPath;
  HelpPath = paths.HelpPath;
  if (!paths.UserDirectory.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(paths.UserDirectory, ignored);
  }
}
