// Where the settings file and the help file are.
#pragma once

#include <string>

inline constexpr const char* kSettingsFileName = "KESTRAVO.INI";
inline constexpr const char* kHelpFileName = "KESTRAVO.HLP";

struct TProgramPaths {
  std::string SettingsPath;
  std::string HelpPath;
  // The user directory of a shared installation, to make current; empty for none.
  std::string UserDirectory;
};

// Both files sit beside the program, unless the settings file there says
// (section "Network Config", "NetShared" nonzero) that each user keeps the
// settings in the directory "UserDirectory". The help file always stays.
TProgramPaths LocateProgramFiles(const std::string& program_path);

// Fixes SettingsPath and HelpPath for the program at `program_path` and makes
// the user directory current. A directory that does not exist is ignored.
void SetProgramPaths(const std::string& program_path);
