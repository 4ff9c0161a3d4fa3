// The header of a log: read from its first bytes, and written back whole.
#pragma once

#include <cstddef>
#include <string>

#include "log/log_options.h"
#include "log/store_result.h"

namespace log_header {

// The longest header: two strings of 254 bytes.
inline constexpr std::size_t kMaxSize = 15 + 4 + 2 * 255 + 2 + 4 * 4 + 3 * 4 + 2 * 4;

// Reads the header fields and their offsets from the first `size` bytes of
// the file `path` into `header`, leaving the run-time fields as they are.
// RunningEntryPos is the stored end of the entries, unchecked.
TStoreResult Parse(const unsigned char* data, std::size_t size, const std::string& path,
                   TLogOptions& header);

// The header bytes of `header`, from offset 0 to FirstEntryPos. The caller
// has checked that the two names fit their length bytes.
std::string Encode(const TLogOptions& header, std::uint32_t entryCount, std::uint32_t entriesEnd);

// `raw`, a header as read with its offsets in `at`, with the entry count, the
// end of the entries and the fields of `values` written in: delimiters,
// switches, list options, running flag. The names keep their bytes.
std::string Rewritten(std::string raw, const TLogOptions& at, const TLogOptions& values,
                      std::uint32_t entryCount, std::uint32_t entriesEnd);

}  // namespace log_header
