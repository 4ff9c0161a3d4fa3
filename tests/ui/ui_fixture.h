// A fixture for window tests: the log fixture's folder, clock, time zone and
// recorded message boxes, plus program paths in that folder, help requests
// recorded instead of shown, and no screen-size override.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/win_help.h"
#include "tests/support/log_fixture.h"

class UiFixture : public LogFixture {
 protected:
  UiFixture();
  ~UiFixture() override;

  // The settings file's text, empty when there is none.
  std::string SettingsText() const;
  // The context of the last help request, or nothing.
  std::optional<unsigned long> LastHelpContext() const;

 private:
  THelpViewer PreviousHelp;
};
