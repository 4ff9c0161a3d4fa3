// The Sort command's pass: the stored entries put into date and start-time
// order and written back.
#pragma once

#include "log/log_store.h"

// `read_step` is called with 1 to N while reading, `write_step` with N - 1
// down to 0 while writing. Nothing is written unless every entry was read.
// The count and the end of the entries are the file's, read under the lock.
TStoreResult SortLogEntries(const TStepCallback& readStep = {},
                            const TStepCallback& writeStep = {});
