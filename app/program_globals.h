// Values fixed at start-up and read by every window.
#pragma once

#include <string>

// Full path of the settings file.
extern std::string SettingsPath;
// The per-user folder that holds the settings file, made on its first write;
// empty when the settings file's folder is not the program's to make.
extern std::string SettingsFolder;
// Full path of the help file: beside the program or in the installed data folder.
extern std::string HelpPath;
// The log named on the command line, as a full path; empty for none.
extern std::string CommandLineLog;
// The id of the registered message "WM_NEWENTRY".
extern unsigned NewEntryMessage;

inline constexpr const char* kNewEntryMessageName = "WM_NEWENTRY";
