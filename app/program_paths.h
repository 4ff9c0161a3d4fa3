// Where the settings file and the help file are.
#pragma once

#include <string>

inline constexpr const char* kSettingsFileName = "KESTRAVO.INI";
inline constexpr const char* kHelpFileName = "KESTRAVO.HLP";
// The folder of the per-user settings, inside the user's configuration folder.
inline constexpr const char* kUserSettingsFolderName = "kestravo";

// What the location of the files depends on, taken from the system once.
struct TProgramPlace {
  std::string ProgramPath;
  // An installed copy: its folder takes no new files, or the installed data
  // folder stands beside it (the root user can write into /usr/bin).
  bool Installed = false;
  // The user's configuration folder ($XDG_CONFIG_HOME or ~/.config).
  std::string UserConfigFolder;
};

struct TProgramPaths {
  std::string SettingsPath;
  std::string HelpPath;
  // The user directory of a shared installation, to make current; empty for none.
  std::string UserDirectory;
  // The per-user settings folder, made on the first write; empty when the
  // settings file's folder is not the program's to make.
  std::string SettingsFolder;
};

// The place of the program at `program_path` on this system.
TProgramPlace FindProgramPlace(const std::string& programPath);

// A settings file beside the program wins: both files sit beside it, unless
// that file says (section "Network Config", "NetShared" nonzero) that each
// user keeps the settings in the directory "UserDirectory" ("~" and
// environment variables expanded). Without one, an installed copy keeps its
// settings in the user's configuration folder, and a portable copy beside
// itself. The help file is beside the program, or else in the installed data
// folder.
TProgramPaths LocateProgramFiles(const TProgramPlace& place);
TProgramPaths LocateProgramFiles(const std::string& programPath);

// Fixes SettingsPath, HelpPath and SettingsFolder for the program at
// `program_path` and makes the user directory current. A directory that does
// not exist is ignored.
void SetProgramPaths(const std::string& programPath);
