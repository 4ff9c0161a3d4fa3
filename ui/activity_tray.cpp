/*
 * Keeps the tray icon in step with the log options and the main window's current activity. Refresh
 * changes the image only when the running state differs from the one last shown, but rebuilds the
 * tip each time. Today's total joins a cached report of stored entries with the running activity's
 * minutes.
 */
#include "ui/activity_tray.h"

#include "log/log_item.h"
#include "log/log_options.h"
#include "log/log_report.h"
#include "log/report_table.h"
#include "res/resource_ids.h"
#include "ui/main_window.h"
#include "ui/running_face.h"

TActivityTray::TActivityTray(TMainWindow& main)
    : Main(main),
      TrayIcon(main,
               {{IDM_START_STOP, "S&tart Activity"},
                {IDM_LIST_EDIT, "&List / Edit..."},
                {0, {}},
                {IDM_SHOW_MAIN_WINDOW, "&Show"},
                {IDM_EXIT, "E&xit"}},
               IDM_SHOW_MAIN_WINDOW) {
  Refresh();
}

void TActivityTray::Refresh() {
  // The minute's refresh changes the tip only; images are made on a change.
  const bool running = LogOptions.HaveFile && LogOptions.Running == 1;
  // ShownRunning starts empty, so the constructor's Refresh always sets an image.
  if (ShownRunning != running) {
    TrayIcon.SetIcon(IDI_STOPWATCH, running);
    ShownRunning = running;
  }
  TrayIcon.SetTip(TipText());
}

void TActivityTray::Resumed(const std::string& line) {
  TrayIcon.ShowMessage(LogOptions.ProjectName, line);
}

std::optional<std::int64_t> TActivityTray::TodayStoredMinutes() {
  const TLogDate today = TLogDate::Today();
  // The day is compared too, or yesterday's total would be shown after midnight.
  if (StoredToday && StoredDay == today)
    return StoredToday;
  TReportQuery query;
  query.From = today;
  query.To = today;
  const TReportResult result = BuildReport(query);
  // A failure is not cached, so the next call tries again.
  if (!result.Report)
    return std::nullopt;
  StoredDay = today;
  StoredToday = result.Report->Minutes;
  return StoredToday;
}

std::string TActivityTray::TipText() {
  if (!LogOptions.HaveFile)
    return "Activity Log\nNo log open";
  std::string tip = LogOptions.ProjectName;
  std::int64_t today = 0;
  const std::optional<std::int64_t> stored =
      LogOptions.EntryCount > 0 ? TodayStoredMinutes() : std::optional<std::int64_t>(0);
  if (stored)
    today = *stored;
  if (LogOptions.Running == 1) {
    const TLogItem& activity = Main.GetCurrentActivity();
    const TLogTime now = TLogTime::Now();
    tip += "\nTiming " + ElapsedText(activity.StartTime, now) + " since " +
           TLogItem::TimeText(activity.StartTime);
    // Whole minutes only: a start 150 seconds back adds 2. An activity dated another day adds
    // nothing.
    if (activity.Date == TLogDate::Today() && now.Value() > activity.StartTime.Value())
      today += (now.Value() - activity.StartTime.Value()) / 60;
  } else {
    tip += "\nIdle";
  }
  // Running minutes alone would understate the day, so without a stored total the line is left
  // out.
  if (stored)
    tip += "\nToday " + HoursMinutesText(today);
  return tip;
}
