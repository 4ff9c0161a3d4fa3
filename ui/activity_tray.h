// The tray icon of the main window: idle or running image, a tooltip with the
// project, the time the current activity has run and today's total, and a
// menu with Start/Stop, List / Edit, Show and Exit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "log/log_date.h"
#include "platform/gui/tray_icon.h"

class TMainWindow;

class TActivityTray {
 public:
  explicit TActivityTray(TMainWindow& main);

  // Shows the state of now: image and tooltip.
  void Refresh();
  // The log's entries may have changed: today's total is read again.
  void LogChanged() { StoredToday.reset(); }
  void Resumed(const std::string& line);

  std::string TipText();
  TTrayIcon& Icon() { return TrayIcon; }

 private:
  // Minutes of today's stored entries, read once per change of the log.
  std::optional<std::int64_t> TodayStoredMinutes();

  TMainWindow& Main;
  TTrayIcon TrayIcon;
  std::optional<std::int64_t> StoredToday;
  std::optional<bool> ShownRunning;
  TLogDate StoredDay;
};
