#include "log/log_sort.h"

#include "log/log_options.h"
#include "log/log_pass.h"

TStoreResult SortLogEntries(const TStepCallback& read_step, const TStepCallback& write_step) {
  TSortedLogItems entries;
  TStoreResult result = ReadAllEntries(entries, read_step);
  // Rewriting from a partial read would drop the rest of the log.
  if (!result.Ok())
    return result;
  const auto count = static_cast<std::uint32_t>(entries.Count());
  return RewriteLogEntries(entries.All(), [&](std::uint32_t written) {
    if (write_step)
      write_step(count - written);
  });
}
