/*
 * Scans the open log for a day's latest stop, comparing minutes since local midnight.
 */
#include "log/latest_stop.h"

#include "log/log_pass.h"

namespace {

int MinuteOfDay(TLogTime time) {
  int hour, minute;
  time.LocalHourMinute(hour, minute);
  return hour * 60 + minute;
}

}  // namespace

bool TLatestStop::Overlaps(TLogTime start) const {
  // A start in the same minute as the stop does not overlap.
  return Stop && MinuteOfDay(start) < MinuteOfDay(*Stop);
}

TLatestStop LatestStopOn(TLogDate day) {
  TLatestStop latest;
  // Below every real minute, so a stop at 00:00 still counts.
  int latestMinute = -1;
  latest.Status = VisitEntries({}, [&](const TEntryView& entry, std::uint32_t) {
    if (entry.Date != day)
      return;
    const int minute = MinuteOfDay(entry.StopTime);
    if (minute > latestMinute) {
      latestMinute = minute;
      latest.Stop = entry.StopTime;
    }
  });
  return latest;
}
