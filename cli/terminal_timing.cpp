/*
 * Starts, stops and cancels timing by changing the running flag in LogOptions and the activity
 * parked in the log. Each change opens the log, checks the flag, prepares the entry and only then
 * writes, so a refusal on the way leaves the log as it was. The flag must be set or cleared before
 * the write, which takes it from LogOptions.
 */
#include "cli/terminal_timing.h"

#include "cli/cli_error.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/latest_stop.h"
#include "log/log_item.h"
#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_store.h"
#include "log/over_days_rule.h"

namespace cli {

namespace {

// Drops the seconds: 9:30:45 becomes 9:30:00. Times typed as hh:mm can then be compared with the
// clock.
TLogTime WholeMinute(TLogTime time) {
  return TLogTime(time.Value() - static_cast<std::uint32_t>(time.Second()));
}

std::string Since(const TLogItem& item) {
  return TLogItem::TimeText(item.StartTime) + " on " + item.DateText();
}

// Opens the log for a change of its running state. The window keeps that
// state in memory while it has the log open and writes it when it closes, so
// a change made here would be lost or would undo the window's.
void OpenForTiming(const std::string& path) {
  OpenLog(path);
  if (IsLogOpenInWindow(path))
    Fail("The log " + path +
         " is open in the Kestravo window; time it there, or close it there first.");
}

void RequireTiming(const std::string& path) {
  if (LogOptions.Running != 1)
    Fail("No activity is being timed in " + path + ".");
}

}  // namespace

void StartTiming(const std::string& path, std::optional<TLogTime> at, TCliIo& io) {
  OpenForTiming(path);
  if (LogOptions.Running == 1) {
    const TLogItem parked = ReadParkedActivity();
    Fail("An activity is already being timed in " + path + ", since " + Since(parked) + ".");
  }
  // The count is a 32-bit number and could not take the entry that stopping would add, so timing
  // does not begin.
  if (LogOptions.EntryCount == UINT32_MAX)
    Fail("You have filled the log file!");

  TLogItem current;
  current.Start();
  current.Activity.clear();
  if (at) {
    // At 9:30 a start of 9:30 is accepted and 9:31 is refused.
    if (current.StartTime < WholeMinute(*at))
      Fail("The start time " + TLogItem::TimeText(*at) + " is later than now.");
    current.StartTime = WholeMinute(*at);
    const TLatestStop latest = LatestStopOn(current.Date);
    Require(latest.Status);
    // An overlap only warns; the timing still starts, and ErrorReported stays untouched.
    if (latest.Overlaps(current.StartTime)) {
      io.Err << "kestravo-log: warning: the start time " << TLogItem::TimeText(current.StartTime)
             << " lies before the stop of an entry of today, " << TLogItem::TimeText(*latest.Stop)
             << ".\n";
    }
  }
  // The parked activity has no stop yet, so it is kept with a length of zero.
  current.StopTime = current.StartTime;
  LogOptions.Running = 1;
  CloseChangedLog(current);
  io.Out << "Timing " << ToTerminalText(LogOptions.ProjectName) << " since " << Since(current)
         << ".\n";
}

void StopTiming(const std::string& path, const std::string& activityUtf8,
                std::optional<TLogTime> at, TCliIo& io) {
  OpenForTiming(path);
  RequireTiming(path);
  TLogItem entry = ReadParkedActivity();
  // Replaces the parked text, with nothing if none was given. A character the code page cannot
  // hold fails here, before any change, so the activity goes on being timed.
  entry.Activity = WithStoredLineBreaks(ToLogText(activityUtf8, "The activity"));

  const TLogTime now = WholeMinute(TLogTime::Now());
  TLogTime stop = now;
  if (at) {
    stop = WholeMinute(*at);
    if (now < stop)
      Fail("The stop time " + TLogItem::TimeText(stop) + " is later than now.");
  }
  // With an activity begun at 10:00 PM yesterday, a stop at 8:00 AM is earlier by the clock yet no
  // mistake. The rule cuts such an entry, and the comparison with the start is made only when
  // nothing was cut.
  const bool cut = StopWithOverDaysRule(entry, stop);
  if (cut) {
    io.Out << kOverDaysStopMessage << '\n';
  } else if (at && entry.StopTime < entry.StartTime) {
    Fail("The stop time " + TLogItem::TimeText(stop) + " is before the start, " +
         TLogItem::TimeText(entry.StartTime) + ".");
  }
  // The entry and the end of the timing are written together.
  LogOptions.Running = 0;
  Require(StoreStoppedActivity(entry));

  const TDuration duration = entry.Duration();
  // EntryCount is read after the store, so that it gives the new entry's number.
  io.Out << "Stored entry " << LogOptions.EntryCount << ": " << entry.DateText() << ' '
         << TLogItem::TimeText(entry.StartTime) << " to " << TLogItem::TimeText(entry.StopTime)
         << " (" << FormatHoursMinutes(duration.Hours, duration.Minutes, 2) << ")";
  // Prints the first line only: "Call\r\nNotes" shows as "Call". Without a line break find returns
  // npos and substr takes the whole text.
  if (!entry.Activity.empty())
    io.Out << ' ' << ToTerminalText(entry.Activity.substr(0, entry.Activity.find("\r\n")));
  io.Out << '\n';
}

void CancelTiming(const std::string& path, TCliIo& io) {
  OpenForTiming(path);
  RequireTiming(path);
  // Has to come before the flag is cleared, since ReadParkedActivity returns a default entry when
  // Running is not 1.
  const TLogItem parked = ReadParkedActivity();
  LogOptions.Running = 0;
  CloseChangedLog(parked);
  io.Out << "Cancelled the activity timed since " << Since(parked) << "; nothing was stored.\n";
}

bool IsTiming(const std::string& path) {
  // Does not ask whether the window has the log open; StartTiming and StopTiming do that when they
  // open it again.
  OpenLog(path);
  return LogOptions.Running == 1;
}

}  // namespace cli
