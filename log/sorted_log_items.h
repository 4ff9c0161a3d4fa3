// The entries of a log kept in entry order. A new entry goes after every
// entry that does not sort after it, so equal entries keep the order in
// which they arrived.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "log/log_entries.h"
#include "log/log_item.h"

class TSortedLogItems {
 public:
  // Inserts `item` at its place and returns the index it got. The place is
  // looked for from the end, so entries that arrive in order cost one
  // comparison each.
  std::size_t Add(std::unique_ptr<TLogItem> item);

  // Adds many entries, in the order adding them one by one gives: each is
  // held as it comes, and SortAdded() puts them in their places, or
  // DropUnsorted() drops them. Nothing else may be asked in between.
  void AddUnsorted(const TEntryView& entry) { Entries.Append(entry); }
  void SortAdded();
  void DropUnsorted();

  // Takes the entry at `index` out and gives it to the caller.
  std::unique_ptr<TLogItem> Detach(std::size_t index);
  // Takes the entry at `index` out and destroys it.
  void Destroy(std::size_t index);

  std::size_t Count() const { return Entries.Count(); }
  bool IsEmpty() const { return Entries.IsEmpty(); }
  // A copy of the entry at `index`.
  TLogItem operator[](std::size_t index) const;
  const TLogEntries& All() const { return Entries; }

  void ReserveMore(std::size_t count, std::size_t textBytes) {
    Entries.ReserveMore(count, textBytes);
  }

 private:
  TLogEntries Entries;
  std::size_t SortedCount = 0;  // those before it are in order
};
