/*
 * Loads the whole entry area of the open log into a sorted collection, and gives a read failure
 * the number of the entry it struck. Count, offsets and file name come from LogOptions, which must
 * describe the log before a pass starts.
 */
#include "log/log_pass.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "log/log_format.h"
#include "log/log_options.h"
#include "log/log_reader.h"

namespace {

std::uint64_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(path, error);
  // An unknown size counts as 0, so a non-empty entry area fails the test in ReserveForEntryArea
  // and nothing is reserved for it.
  return error ? 0 : size;
}

}  // namespace

TStoreResult DamagedAt(const TLogReader& reader, std::uint32_t entry, std::uint32_t count) {
  const TStoreResult& error = reader.GetError();
  // Other failures, such as a file that did not open, pass through unchanged.
  if (error.GetCode() != TStoreResult::TCode::Damaged)
    return error;
  return TStoreResult::Failure(TStoreResult::TCode::Damaged, error.File(),
                               "entry " + std::to_string(entry) + " of " + std::to_string(count) +
                                   " cannot be read: " + error.Detail());
}

void ReserveForEntryArea(TSortedLogItems& entries) {
  // Each record is its text and 28 bytes more, the stored text its length
  // and 2 bytes more. A damaged count or end must not reserve more than the
  // file could hold.
  const std::uint64_t count = LogOptions.EntryCount;
  const std::uint64_t area = LogOptions.RunningEntryPos > LogOptions.FirstEntryPos
                                 ? LogOptions.RunningEntryPos - LogOptions.FirstEntryPos
                                 : 0;
  const std::uint64_t file = FileSize(LogOptions.FileName);
  // Taking RecordSize(0) - 2 per record off the area leaves the texts and 2 bytes each: ten
  // records with 300 bytes of text give 320.
  if (area <= file && count * log_format::RecordSize(0) <= area)
    entries.ReserveMore(count, area - count * (log_format::RecordSize(0) - 2));
}

TStoreResult ReadAllEntries(TSortedLogItems& entries, const TStepCallback& step,
                            std::uint32_t* endPos) {
  const std::uint32_t count = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed())
    return reader.GetError();
  ReserveForEntryArea(entries);
  TEntryView entry;
  TPassSteps steps(step, count);
  for (std::uint32_t i = 1; i <= count; ++i) {
    steps(i);
    if (!reader.ReadView(entry)) {
      entries.DropUnsorted();
      return DamagedAt(reader, i, count);
    }
    entries.AddUnsorted(entry);
  }
  // Set only after the last entry was read, so a failed pass leaves the caller's value alone.
  if (endPos)
    *endPos = reader.Position();
  entries.SortAdded();
  return TStoreResult::Success();
}
