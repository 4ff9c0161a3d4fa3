// Where the entries of a log really end, before anything is written there.
#pragma once

#include <cstdint>
#include <string>

#include "log/log_options.h"
#include "log/store_result.h"
#include "platform/core/file_calls.h"

// The end of the EntryCount entries of `header` (read from `file`, named
// `path`, `size` bytes long). The stored end is taken when it lies within the
// file after the first entry, leaves room for the count's records, and a
// whole record ends there; otherwise the entries are read to find it. Damaged
// when they cannot be read.
TStoreResult FindEntryEnd(const file_calls::TFile& file, const std::string& path,
                          const TLogOptions& header, std::uint64_t size, std::uint32_t& end);

// The raw bytes of the whole record at `offset` into `record`, empty when
// none is there; the reason when the file cannot be read.
int RecordBytesAt(const file_calls::TFile& file, std::uint32_t offset, std::uint64_t size,
                  std::string& record);
