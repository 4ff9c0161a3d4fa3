/*
 * Reads and writes typed settings in a profile file, with SettingsPath as the default place. Both
 * WriteSetting forms turn their value into text and go through WriteSettingText, which makes the
 * folder, writes, and lets Written report a failure. ReadSettings and WriteSettings move the log's
 * part between the file and LogOptions.
 */
#include "app/settings.h"

#include <filesystem>
#include <system_error>

#include "app/program_globals.h"
#include "log/log_options.h"
#include "platform/core/message_box.h"
#include "platform/core/private_profile.h"

namespace {

// Losing positions and the last log's name is said once for each settings
// file, not on every key.
bool Written(bool ok) {
  // Holds one path only: the message comes again if SettingsPath changes and that file fails too.
  static std::string saidFor;
  if (!ok && saidFor != SettingsPath) {
    saidFor = SettingsPath;
    MessageBox(nullptr,
               "The settings file " + SettingsPath +
                   " cannot be written, so window positions and the last log are not kept.",
               "Settings", MB_OK | MB_ICONEXCLAMATION);
  }
  return ok;
}

bool WriteSettingText(std::string_view section, std::string_view key, std::string_view value) {
  if (!SettingsFolder.empty()) {
    std::error_code error;
    // The error is dropped because a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(SettingsFolder, error);
  }
  return Written(WritePrivateProfileString(section, key, value, SettingsPath));
}

}  // namespace

int ReadSetting(const TIntSetting& setting) {
  return ReadSetting(setting, SettingsPath);
}

int ReadSetting(const TIntSetting& setting, const std::string& path) {
  return GetPrivateProfileInt(setting.Section, setting.Key, setting.Default, path);
}

std::string ReadSetting(const TStringSetting& setting) {
  return ReadSetting(setting, SettingsPath);
}

std::string ReadSetting(const TStringSetting& setting, const std::string& path) {
  return GetPrivateProfileString(setting.Section, setting.Key, "", setting.Size, path);
}

bool WriteSetting(const TIntSetting& setting, int value) {
  return WriteSettingText(setting.Section, setting.Key, std::to_string(value));
}

bool WriteSetting(const TStringSetting& setting, std::string_view value) {
  return WriteSettingText(setting.Section, setting.Key, value);
}

void ReadSettings() {
  LogOptions.HaveFile = ReadSetting(settings::HaveFile);
  // With the flag at zero, FileName keeps what it held.
  if (LogOptions.HaveFile)
    LogOptions.FileName = ReadSetting(settings::LastFile);
}

void WriteSettings(int windowLeft, int windowTop) {
  WriteSetting(settings::LastWindowXPos, windowLeft);
  WriteSetting(settings::LastWindowYPos, windowTop);
  WriteSetting(settings::HaveFile, LogOptions.HaveFile);
  // A LastFile from an earlier run stays in the file, but ReadSettings passes over it while
  // HaveFile is 0.
  if (LogOptions.HaveFile)
    WriteSetting(settings::LastFile, LogOptions.FileName);
}
