#include "log/log_pass.h"

#include <algorithm>

#include "log/log_format.h"
#include "log/log_options.h"
#include "log/log_reader.h"

TStoreResult DamagedAt(const TLogReader& reader, std::uint32_t entry, std::uint32_t count) {
  const TStoreResult& error = reader.GetError();
  if (error.GetCode() != TStoreResult::TCode::Damaged)
    return error;
  return TStoreResult::Failure(TStoreResult::TCode::Damaged, error.File(),
                               "entry " + std::to_string(entry) + " of " + std::to_string(count) +
                                   " cannot be read: " + error.Detail());
}

TStoreResult VisitEntries(const TStepCallback& step,
                          const std::function<void(const TEntryView&, std::uint32_t)>& visit) {
  const std::uint32_t count = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed())
    return reader.GetError();
  TEntryView entry;
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (step)
      step(i);
    if (!reader.ReadView(entry))
      return DamagedAt(reader, i, count);
    visit(entry, i);
  }
  return TStoreResult::Success();
}

TStoreResult ReadAllEntries(TSortedLogItems& entries, const TStepCallback& step,
                            std::uint32_t* end_pos) {
  const std::uint32_t count = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed())
    return reader.GetError();

  std::vector<std::unique_ptr<TLogItem>> items;
  // A damaged count must not reserve more than the file could hold.
  items.reserve(std::min<std::uint32_t>(count, 1u << 22));
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (step)
      step(i);
    std::unique_ptr<TLogItem> item = reader.Read();
    if (!item)
      return DamagedAt(reader, i, count);
    items.push_back(std::move(item));
  }
  if (end_pos)
    *end_pos = reader.Position();
  entries.AddAll(std::move(items));
  return TStoreResult::Success();
}
