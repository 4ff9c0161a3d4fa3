// Inside the store: what the operations that write a log anew share.
#pragma once

#include <cstdint>
#include <functional>

#include "log/locked_log.h"
#include "log/log_options.h"
#include "log/log_writer.h"
#include "log/store_result.h"

namespace store_rewrite {

// Replaces the locked log with a new file that `write` fills; the log stays
// locked, now on the new file, and a window's presence moves to it.
TStoreResult ReplaceLog(TLockedLog& log, const std::function<void(TLogWriter&)>& write);

// Copies the bytes from `begin` to `end` of the locked log to `out`.
void CopyBytes(TLockedLog& log, std::uint64_t begin, std::uint64_t end, TLogWriter& out);

// LogOptions takes the offsets of `disk`, whose change left `count` entries
// ending at `end`.
void AdoptOffsets(const TLogOptions& disk, std::uint32_t count, std::uint32_t end);

}  // namespace store_rewrite
