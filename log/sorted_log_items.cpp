/*
 * Keeps SortedCount as the length of the ordered front of Entries. AddUnsorted() lets a tail grow
 * behind it, which SortAdded() sorts in and DropUnsorted() cuts off; after either, the two counts
 * agree again.
 */
#include "log/sorted_log_items.h"

std::size_t TSortedLogItems::Add(std::unique_ptr<TLogItem> item) {
  // Any waiting tail is put in order first, so that the place is looked for among sorted entries.
  SortAdded();
  const std::size_t index = Entries.PlaceFor(item->View());
  Entries.Insert(index, item->View());
  SortedCount = Entries.Count();
  return index;
}

void TSortedLogItems::SortAdded() {
  if (SortedCount == Entries.Count())
    return;
  Entries.SortFrom(SortedCount);
  SortedCount = Entries.Count();
}

void TSortedLogItems::DropUnsorted() {
  Entries.Truncate(SortedCount);
}

void TSortedLogItems::Destroy(std::size_t index) {
  Entries.Erase(index);
  SortedCount = Entries.Count();
}

std::unique_ptr<TLogItem> TSortedLogItems::Detach(std::size_t index) {
  // The copy must be made before Destroy() removes the entry it reads.
  auto item = std::make_unique<TLogItem>((*this)[index]);
  Destroy(index);
  return item;
}

TLogItem TSortedLogItems::operator[](std::size_t index) const {
  const TEntryView entry = Entries[index];
  return TLogItem(entry.Date, entry.StartTime, entry.StopTime, std::string(entry.Activity));
}
