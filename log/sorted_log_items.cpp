#include "log/sorted_log_items.h"

#include <algorithm>

namespace {

bool SortsBefore(const std::unique_ptr<TLogItem>& a, const std::unique_ptr<TLogItem>& b) {
  return *a < *b;
}

}  // namespace

std::size_t TSortedLogItems::Add(std::unique_ptr<TLogItem> item) {
  // After every entry that does not sort after the new one; searched from the
  // end, where entries in order find their place at once.
  auto place = Items.end();
  while (place != Items.begin() && *item < **(place - 1)) {
    --place;
    // Far from the end a binary search takes over.
    if (Items.end() - place > 16) {
      place = std::upper_bound(Items.begin(), place, item, SortsBefore);
      break;
    }
  }
  const auto index = static_cast<std::size_t>(place - Items.begin());
  Items.insert(place, std::move(item));
  return index;
}

void TSortedLogItems::AddAll(std::vector<std::unique_ptr<TLogItem>> items) {
  const auto middle = static_cast<std::ptrdiff_t>(Items.size());
  Items.reserve(Items.size() + items.size());
  std::move(items.begin(), items.end(), std::back_inserter(Items));
  std::stable_sort(Items.begin() + middle, Items.end(), SortsBefore);
  std::inplace_merge(Items.begin(), Items.begin() + middle, Items.end(), SortsBefore);
}

std::unique_ptr<TLogItem> TSortedLogItems::Detach(std::size_t index) {
  std::unique_ptr<TLogItem> item = std::move(Items[index]);
  Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}
