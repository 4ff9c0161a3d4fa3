// Values fixed at start-up and read by every window.
#pragma once

#include <string>

// Full path of the settings file.
extern std::string SettingsPath;
// Full path of the help file; always beside the program.
extern std::string HelpPath;
// The id of the registered message "WM_NEWENTRY".
extern unsigned NewEntryMessage;

inline constexpr const char* kNewEntryMessageName = "WM_NEWENTRY";
