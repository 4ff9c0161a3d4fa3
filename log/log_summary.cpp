#include "log/log_summary.h"

#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_reader.h"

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

  const std::uint32_t count = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed())
    return {reader.GetError(), std::nullopt};

  TTotalDuration total;
  TLogItem entry{TLogDate(), TLogTime(), TLogTime(), std::string()};
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (step)
      step(i);
    if (!reader.ReadInto(entry))
      return {DamagedAt(reader, i, count), std::nullopt};
    if (i == 1) {
      CopyToField(summary.FirstDate, entry.DateText());
      CopyToField(summary.FirstTime, TLogItem::TimeText(entry.StartTime));
    }
    AddDuration(total, entry.Duration());
  }
  if (count > 0) {
    CopyToField(summary.LastDate, entry.DateText());
    CopyToField(summary.LastTime, TLogItem::TimeText(entry.StopTime));
  }
  CopyToField(summary.TotalTime, FormatHoursMinutes(total.Hours, total.Minutes, 1));
  return {TStoreResult::Success(), summary};
}
