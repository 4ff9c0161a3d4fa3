#include "log/log_summary.h"

#include "log/log_options.h"
#include "log/log_pass.h"

void AddDuration(TTotalDuration& total, TDuration duration) {
  total.Minutes += duration.Minutes;
  while (total.Minutes >= 60) {
    total.Minutes -= 60;
    total.Hours += 1;
  }
  total.Hours += duration.Hours;
}

TSummaryResult SummarizeLog(const TStepCallback& step) {
  TLogSummary summary{};
  CopyToField(summary.ProjectName, LogOptions.ProjectName);
  CopyToField(summary.ProjectOwner, LogOptions.ProjectOwner);
  CopyToField(summary.EntryCount, std::to_string(LogOptions.EntryCount));

  TTotalDuration total;
  local_time::TPassClock clock;
  TLogItem last{TLogDate(), TLogTime(), TLogTime(), std::string()};
  const TStoreResult read = VisitEntries(step, [&](const TLogItem& entry, std::uint32_t i) {
    if (i == 1) {
      CopyToField(summary.FirstDate, entry.DateText());
      CopyToField(summary.FirstTime, TLogItem::TimeText(entry.StartTime));
    }
    AddDuration(total, DurationOf(entry.View(), clock));
    if (i == LogOptions.EntryCount)
      last = entry;
  });
  if (!read.Ok())
    return {read, std::nullopt};
  if (LogOptions.EntryCount > 0) {
    CopyToField(summary.LastDate, last.DateText());
    CopyToField(summary.LastTime, TLogItem::TimeText(last.StopTime));
  }
  CopyToField(summary.TotalTime, FormatHoursMinutes(total.Hours, total.Minutes, 1));
  return {TStoreResult::Success(), summary};
}
