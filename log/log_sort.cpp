#include "log/log_sort.h"

#include "log/locked_log.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/store_rewrite.h"

TStoreResult SortLogEntries(const TStepCallback& readStep, const TStepCallback& writeStep) {
  // Locked from the read to the rename, so that no entry added meanwhile is
  // left out of the sorted file.
  TLockedLog log;
  if (TStoreResult locked = log.Lock(LogOptions.FileName); !locked.Ok())
    return locked;
  const TLogOptions& disk = log.Header();
  store_rewrite::AdoptOffsets(disk, disk.EntryCount, disk.RunningEntryPos);
  TSortedLogItems entries;
  TStoreResult result = ReadAllEntries(entries, readStep);
  // Rewriting from a partial read would drop the rest of the log.
  if (!result.Ok())
    return result;
  const auto count = static_cast<std::uint32_t>(entries.Count());
  result = RewriteLogEntries(entries.All(), [&](std::uint32_t written) {
    if (writeStep)
      writeStep(count - written);
  });
  if (TStoreResult unlocked = log.Unlock(); result.Ok())
    result = unlocked;
  return result;
}
