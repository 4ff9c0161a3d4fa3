/*
 * Turns what a salvaging read found damaged into a failure that carries the repair advice.
 */
#include "cli/damage_report.h"

#include "cli/cli_error.h"
#include "log/log_options.h"

namespace cli {

void RequireWhole(const TSalvageResult& read) {
  const TStoreResult whole = read.AsFailure(LogOptions.FileName);
  if (!whole.Ok())
    Fail(whole.Message() + kRepairAdvice);
}

}  // namespace cli
