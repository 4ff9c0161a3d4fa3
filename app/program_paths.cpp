#include "app/program_paths.h"

#include <filesystem>
#include <system_error>

#include "app/program_globals.h"
#include "app/settings.h"
#include "platform/core/path_split.h"
#include "platform/core/user_folders.h"

namespace {

constexpr char kSeparator = std::filesystem::path::preferred_separator;

bool EndsWithSeparator(const std::string& directory) {
  if (directory.empty())
    return false;
  const char last = directory.back();
  return last == '/' || (kSeparator == '\\' && last == '\\');
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::string ProgramFolder(const std::string& program_path) {
  const TPathParts program = SplitPath(program_path);
  return program.Drive + program.Dir;
}

// The installed data folder, from where the install rules put the program.
std::string DataFolder(const std::string& program_folder) {
  return program_folder + KESTRAVO_DATA_FROM_BIN + std::string(1, kSeparator);
}

std::string HelpFile(const std::string& program_folder) {
  const std::string beside = program_folder + kHelpFileName;
  const std::string installed = DataFolder(program_folder) + kHelpFileName;
  return !Exists(beside) && Exists(installed) ? installed : beside;
}

}  // namespace

TProgramPlace FindProgramPlace(const std::string& program_path) {
  const std::string folder = ProgramFolder(program_path);
  TProgramPlace place;
  place.ProgramPath = program_path;
  place.Installed =
      !IsWritableFolder(folder.empty() ? std::string(".") : folder) || Exists(DataFolder(folder));
  place.UserConfigFolder = UserConfigFolder();
  return place;
}

TProgramPaths LocateProgramFiles(const TProgramPlace& place) {
  const std::string directory = ProgramFolder(place.ProgramPath);

  TProgramPaths paths;
  paths.SettingsPath = directory + kSettingsFileName;
  paths.HelpPath = HelpFile(directory);
  if (!Exists(paths.SettingsPath)) {
    if (place.Installed && !place.UserConfigFolder.empty()) {
      paths.SettingsFolder = place.UserConfigFolder + kSeparator + kUserSettingsFolderName;
      paths.SettingsPath = paths.SettingsFolder + kSeparator + kSettingsFileName;
    }
    return paths;
  }
  if (ReadSetting(settings::NetShared, paths.SettingsPath) == 0)
    return paths;

  // Names keep their case: on a case-sensitive file system an upper-case name
  // would be another directory.
  std::string user = ExpandUserPath(ReadSetting(settings::UserDirectory, paths.SettingsPath));
  if (EndsWithSeparator(user)) {
    paths.SettingsPath = user + kSettingsFileName;
    user.pop_back();
  } else {
    paths.SettingsPath = user + kSeparator + kSettingsFileName;
  }
  paths.UserDirectory = user;
  return paths;
}

TProgramPaths LocateProgramFiles(const std::string& program_path) {
  return LocateProgramFiles(FindProgramPlace(program_path));
}

void SetProgramPaths(const std::string& program_path) {
  const TProgramPaths paths = LocateProgramFiles(program_path);
  SettingsPath = paths.SettingsPath;
  HelpPath = paths.HelpPath;
  SettingsFolder = paths.SettingsFolder;
  if (!paths.UserDirectory.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(paths.UserDirectory, ignored);
  }
}
