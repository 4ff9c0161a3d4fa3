// Every key of the settings file, with its section and default, and the
// reading and writing of the main window's settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/resources/window_styles.h"

struct TIntSetting {
  std::string_view Section;
  std::string_view Key;
  int Default;
};

struct TStringSetting {
  std::string_view Section;
  std::string_view Key;
  std::size_t Size;  // the reading buffer, terminating zero included
};

namespace settings {

inline constexpr std::string_view kNetworkConfig = "Network Config";
inline constexpr std::string_view kActivityLogger = "Activity Logger";
inline constexpr std::string_view kListWindow = "List Window";

inline constexpr TIntSetting NetShared{kNetworkConfig, "NetShared", 0};
inline constexpr TStringSetting UserDirectory{kNetworkConfig, "UserDirectory", 260};

inline constexpr TIntSetting LastWindowXPos{kActivityLogger, "LastWindowXPos", CW_USEDEFAULT};
inline constexpr TIntSetting LastWindowYPos{kActivityLogger, "LastWindowYPos", CW_USEDEFAULT};
inline constexpr TIntSetting HaveFile{kActivityLogger, "HaveFile", 0};
inline constexpr TStringSetting LastFile{kActivityLogger, "LastFile", 255};
// 0 keeps the icon out of the desktop's tray.
inline constexpr TIntSetting TrayIcon{kActivityLogger, "TrayIcon", 1};
// 1 makes the close box hide the main window into the tray, while there is one.
inline constexpr TIntSetting CloseToTray{kActivityLogger, "CloseToTray", 0};

inline constexpr TIntSetting ListWindowXPos{kListWindow, "LastWindowXPos", CW_USEDEFAULT};
inline constexpr TIntSetting ListWindowYPos{kListWindow, "LastWindowYPos", CW_USEDEFAULT};
inline constexpr TIntSetting ListWindowWPos{kListWindow, "LastWindowWPos", CW_USEDEFAULT};
inline constexpr TIntSetting ListWindowHPos{kListWindow, "LastWindowHPos", CW_USEDEFAULT};

}  // namespace settings

// From the settings file at SettingsPath, or at `path` where given.
int ReadSetting(const TIntSetting& setting);
int ReadSetting(const TIntSetting& setting, const std::string& path);
std::string ReadSetting(const TStringSetting& setting);
std::string ReadSetting(const TStringSetting& setting, const std::string& path);
// Signed decimal text for numbers. False when the file cannot be written,
// which is said once for each settings file. The per-user settings folder is
// made first when it is missing.
bool WriteSetting(const TIntSetting& setting, int value);
bool WriteSetting(const TStringSetting& setting, std::string_view value);

// HaveFile from the settings and, when it is set, FileName from "LastFile".
void ReadSettings();
// The main window's position, HaveFile and, only while a log is open, LastFile.
void WriteSettings(int windowLeft, int windowTop);
