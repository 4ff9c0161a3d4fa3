// Repair of a damaged log: the entries that can still be read become the
// whole log, after the damaged file was kept beside it.
#pragma once

#include <string>

#include "log/log_salvage.h"
#include "log/log_store.h"

struct TRepairResult {
  TStoreResult Status;
  TLogDamage Damage;        // what the reading found
  std::string DamagedCopy;  // where the damaged file was kept; empty if not
};

// The name the damaged copy of `path` gets on a day: "<path>.damaged-yyyymmdd",
// or with "-2", "-3", ... added when that file exists.
std::string DamagedCopyName(const std::string& path, int day, int month, int year, int attempt);

// Repairs the open log. A log that reads whole (and whose parked activity
// the caller could read) is left as it is. Otherwise the file is first copied
// (created exclusively, synced) to the damaged copy's name of today; then the
// entries that can be read are written back in file order with their count,
// as a rewrite writes them: atomically, a parked activity kept.
TRepairResult RepairLogFile(const TStepCallback& step = {}, bool parkedReadable = true);
