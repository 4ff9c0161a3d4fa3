// The end of the last piece of work stored for a day, which a start set
// earlier should not overlap unnoticed.
#pragma once

#include <optional>

#include "log/log_date.h"
#include "log/log_store.h"
#include "log/log_time.h"

struct TLatestStop {
  TStoreResult Status;
  std::optional<TLogTime> Stop;  // none when no entry is dated `day`

  // Whether an activity started at `start` (its hour and minute) would begin
  // before that stop.
  bool Overlaps(TLogTime start) const;
};

// The latest stop time of the entries of the open log dated `day`, compared
// by hour and minute.
TLatestStop LatestStopOn(TLogDate day);
