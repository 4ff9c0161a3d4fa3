// Inside the locks: one byte-range lock call on each system.
#pragma once

#include <cstdint>

#include "platform/core/file_calls.h"

namespace file_calls {

// Past the 4 GiB a log's offsets can reach.
inline constexpr std::uint64_t kWriteLockByte = std::uint64_t{1} << 40;
inline constexpr std::uint64_t kPresenceLockByte = kWriteLockByte + 1;

// Takes a lock on one byte without waiting: 0, kLockBusy, or the reason.
int TryLockByte(TFile& file, std::uint64_t byte, bool exclusive);
// Whether some other open file holds a lock on the byte that an exclusive
// lock would meet.
int IsByteLocked(TFile& file, std::uint64_t byte, bool& locked);

}  // namespace file_calls
