// The Information command's pass: a summary of the open log, and the rule by
// which durations add up to a total.
#pragma once

#include <optional>

#include "log/fixed_field.h"
#include "log/log_item.h"
#include "log/log_store.h"

struct TTotalDuration {
  int Hours = 0;    // unbounded
  int Minutes = 0;  // 0 to 59 after every addition
};

void AddDuration(TTotalDuration& total, TDuration duration);

// The information dialog's transfer record: eight zero-terminated fields.
struct TLogSummary {
  char ProjectName[50];
  char ProjectOwner[50];
  char EntryCount[25];
  char FirstDate[25];
  char FirstTime[25];
  char LastDate[25];
  char LastTime[25];
  char TotalTime[25];
};
static_assert(sizeof(TLogSummary) == 250);

struct TSummaryResult {
  TStoreResult Status;                 // fails for damage too
  std::optional<TLogSummary> Summary;  // of the entries that could be read
};

// "First" and "last" are positions in the file; in a damaged log, of the
// entries that can be read, which the count then gives. `step` is called with
// 1 to N.
TSummaryResult SummarizeLog(const TStepCallback& step = {});
