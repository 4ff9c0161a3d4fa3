// An owning collection of entries kept in entry order. A new entry goes after
// every entry that does not sort after it, so equal entries keep the order in
// which they arrived.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "log/log_item.h"

class TSortedLogItems {
 public:
  // Inserts `item` at its place and returns the index it got. The place is
  // looked for from the end, so entries that arrive in order cost one
  // comparison each.
  std::size_t Add(std::unique_ptr<TLogItem> item);

  // Adds many entries at once: the same order as adding them one by one, at
  // the cost of one stable sort.
  void AddAll(std::vector<std::unique_ptr<TLogItem>> items);

  // Takes the entry at `index` out and gives it to the caller.
  std::unique_ptr<TLogItem> Detach(std::size_t index);
  // Takes the entry at `index` out and destroys it.
  void Destroy(std::size_t index) { Detach(index); }

  std::size_t Count() const { return Items.size(); }
  bool IsEmpty() const { return Items.empty(); }
  const TLogItem& operator[](std::size_t index) const { return *Items[index]; }
  TLogItem& operator[](std::size_t index) { return *Items[index]; }
  std::span<const std::unique_ptr<TLogItem>> All() const { return Items; }

  void Reserve(std::size_t count) { Items.reserve(count); }

 private:
  std::vector<std::unique_ptr<TLogItem>> Items;
};
