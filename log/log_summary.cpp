/*
 * Makes the summary in one pass over the readable entries, adding up durations and noting the
 * first and last entry on the way, and formats the totals afterwards.
 */
#include "log/log_summary.h"

#include "log/log_options.h"
#include "log/log_salvage.h"

// 1:50 plus 2:15 gives 65 minutes, so 5 are kept, one hour is carried, and the total is 4:05.
void AddDuration(TTotalDuration& total, TDuration duration) {
  total.Minutes += duration.Minutes;
  while (total.Minutes >= 60) {
    total.Minutes -= 60;
    total.Hours += 1;
  }
  total.Hours += duration.Hours;
}

TSummaryResult SummarizeLog(const TStepCallback& step) {
  // Zeroed, so the date and time fields stay empty for a log without entries.
  TLogSummary summary{};
  CopyToField(summary.ProjectName, LogOptions.ProjectName);
  CopyToField(summary.ProjectOwner, LogOptions.ProjectOwner);

  TTotalDuration total;
  local_time::TPassClock clock;
  TLogItem last{TLogDate(), TLogTime(), TLogTime(), std::string()};  // its date and stop
  const TSalvageResult read =
      VisitReadableEntries(step, [&](const TEntryView& entry, std::uint32_t i) {
        if (i == 1) {
          const TLogItem first{entry.Date, entry.StartTime, entry.StopTime, std::string()};
          CopyToField(summary.FirstDate, first.DateText());
          CopyToField(summary.FirstTime, TLogItem::TimeText(first.StartTime));
        }
        AddDuration(total, DurationOf(entry, clock));
        last.Date = entry.Date;
        last.StopTime = entry.StopTime;
      });
  if (!read.Status.Ok())
    return {read.Status, std::nullopt};
  CopyToField(summary.EntryCount, std::to_string(read.Damage.Found));
  if (read.Damage.Found > 0) {
    CopyToField(summary.LastDate, last.DateText());
    CopyToField(summary.LastTime, TLogItem::TimeText(last.StopTime));
  }
  CopyToField(summary.TotalTime, FormatHoursMinutes(total.Hours, total.Minutes, 1));
  // A damaged log gives both a failure and a summary.
  return {read.AsFailure(LogOptions.FileName), summary};
}
