/*
 * Words the running time of an activity and works out the wait until the minute changes.
 */
#include "ui/running_face.h"

#include "log/log_item.h"
#include "log/report_table.h"

std::string ElapsedText(TLogTime start, TLogTime now) {
  // Compared before subtracting, so a start later than now counts as 0.
  const std::int64_t seconds =
      now.Value() > start.Value() ? static_cast<std::int64_t>(now.Value() - start.Value()) : 0;
  return HoursMinutesText(seconds / 60);
}

std::string RunningFaceLine(TLogTime start, TLogTime now) {
  return "since " + TLogItem::TimeText(start) + " - " + ElapsedText(start, now);
}

std::string ResumedLine(TLogTime start) {
  return "Timing since " + TLogItem::TimeText(start) + ", resumed";
}

unsigned MillisecondsToNextMinute(std::int64_t unixNow) {
  // The second modulo keeps this within 0 to 59 for negative times too; 125 gives 5 and a wait of
  // 55000.
  const std::int64_t into = ((unixNow % 60) + 60) % 60;
  return static_cast<unsigned>((60 - into) * 1000);
}
