/*
 * Points the program's global settings and help paths into the test's folder and records help
 * requests. The destructor puts the former viewer back and clears the globals, so nothing carries
 * over into the next test.
 */
#include "tests/ui/ui_fixture.h"

#include "app/program_globals.h"
#include "platform/gui/system_metrics.h"

UiFixture::UiFixture() {
  SettingsPath = Dir.File("KESTRAVO.INI");
  HelpPath = Dir.File("KESTRAVO.HLP");
  PreviousHelp = SetHelpViewer(RecordingHelpViewer());
}

UiFixture::~UiFixture() {
  SetHelpViewer(std::move(PreviousHelp));
  SetScreenSizeForTesting(std::nullopt);
  SettingsPath.clear();
  SettingsFolder.clear();
  HelpPath.clear();
  CommandLineLog.clear();
}

std::string UiFixture::SettingsText() const {
  return ReadFileBytes(Dir.File("KESTRAVO.INI"));
}

std::optional<unsigned long> UiFixture::LastHelpContext() const {
  const std::optional<THelpRequest> request = LastHelpRequest();
  if (!request)
    return std::nullopt;
  return request->Data;
}
