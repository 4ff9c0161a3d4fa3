// The Sort command's pass: the stored entries put into date and start-time
// order and written back in place.
#pragma once

#include "log/log_store.h"

// `read_step` is called with 1 to N while reading, `write_step` with N - 1
// down to 0 while writing. Nothing is written unless every entry was read.
// The header is not written: the count and the entry area's length stay.
TStoreResult SortLogEntries(const TStepCallback& read_step = {},
                            const TStepCallback& write_step = {});
