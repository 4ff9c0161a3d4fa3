/*
 * Works out from the program's own path where the settings and help files are and which directory
 * to make current. The system is asked first, in FindProgramPlace; LocateProgramFiles then decides
 * from that answer and from the settings file beside the program, and SetProgramPaths copies the
 * outcome into the globals. Settings are read here with an explicit path, because SettingsPath is
 * set only at the end.
 */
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

// The error-code form does not throw, so a path that cannot be examined counts as missing.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::string ProgramFolder(const std::string& programPath) {
  const TPathParts program = SplitPath(programPath);
  return program.Drive + program.Dir;
}

// The installed data folder, from where the install rules put the program.
std::string DataFolder(const std::string& programFolder) {
  return programFolder + KESTRAVO_DATA_FROM_BIN + std::string(1, kSeparator);
}

std::string HelpFile(const std::string& programFolder) {
  const std::string beside = programFolder + kHelpFileName;
  const std::string installed = DataFolder(programFolder) + kHelpFileName;
  // The file beside the program also wins when neither exists, so the path is never empty.
  return !Exists(beside) && Exists(installed) ? installed : beside;
}

}  // namespace

TProgramPlace FindProgramPlace(const std::string& programPath) {
  const std::string folder = ProgramFolder(programPath);
  TProgramPlace place;
  place.ProgramPath = programPath;
  // An empty folder stands for the current directory, which has to be asked about as ".".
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
    // Without a configuration folder even an installed copy keeps the path beside the program.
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
  // "/home/a/" and "/home/a" both give UserDirectory "/home/a", with one separator before the file
  // name.
  if (EndsWithSeparator(user)) {
    paths.SettingsPath = user + kSettingsFileName;
    user.pop_back();
  } else {
    paths.SettingsPath = user + kSeparator + kSettingsFileName;
  }
  paths.UserDirectory = user;
  return paths;
}

TProgramPaths LocateProgramFiles(const std::string& programPath) {
  return LocateProgramFiles(FindProgramPlace(programPath));
}

void SetProgramPaths(const std::string& programPath) {
  const TProgramPaths paths = LocateProgramFiles(programPath);
  SettingsPath = paths.SettingsPath;
  HelpPath = paths.HelpPath;
  SettingsFolder = paths.SettingsFolder;
  if (!paths.UserDirectory.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(paths.UserDirectory, ignored);
  }
}
