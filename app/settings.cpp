#include "app/settings.h"

#include "app/program_globals.h"
#include "log/log_options.h"
#include "platform/core/private_profile.h"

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
  return WritePrivateProfileString(setting.Section, setting.Key, std::to_string(value),
                                   SettingsPath);
}

bool WriteSetting(const TStringSetting& setting, std::string_view value) {
  return WritePrivateProfileString(setting.Section, setting.Key, value, SettingsPath);
}

void ReadSettings() {
  LogOptions.HaveFile = ReadSetting(settings::HaveFile);
  if (LogOptions.HaveFile)
    LogOptions.FileName = ReadSetting(settings::LastFile);
}

void WriteSettings(int window_left, int window_top) {
  // A settings file that cannot be written loses only positions and the last
  // log's name, so its failure is not reported.
  WriteSetting(settings::LastWindowXPos, window_left);
  WriteSetting(settings::LastWindowYPos, window_top);
  WriteSetting(settings::HaveFile, LogOptions.HaveFile);
  if (LogOptions.HaveFile)
    WriteSetting(settings::LastFile, LogOptions.FileName);
}
