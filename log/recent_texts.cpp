#include "log/recent_texts.h"

#include <algorithm>
#include <unordered_map>

#include "log/activity_labels.h"
#include "log/log_pass.h"

namespace {

// When an entry is more recent than another: its date, its start, then its
// place in the file.
struct TRecency {
  std::uint32_t Date = 0;
  std::uint32_t Start = 0;
  std::uint32_t Index = 0;
  friend auto operator<=>(const TRecency&, const TRecency&) = default;
};

// The `limit` most recent distinct keys. When it holds twice that many, the
// older half goes: a key dropped then is older than `limit` others and can
// only come back with a later, truthful recency.
class TMostRecent {
 public:
  explicit TMostRecent(std::size_t limit) : Limit(limit) {}

  void Add(std::string_view key, TRecency recency) {
    if (Limit == 0 || key.empty())
      return;
    Probe.assign(key);
    auto [it, added] = Seen.try_emplace(Probe, recency);
    if (!added && it->second < recency)
      it->second = recency;
    if (Seen.size() >= 2 * Limit)
      Prune(Limit);
  }

  std::vector<std::string> Take() {
    Prune(Limit);
    std::vector<std::pair<std::string, TRecency>> all(Seen.begin(), Seen.end());
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> out;
    for (auto& [key, recency] : all)
      out.push_back(std::move(key));
    return out;
  }

 private:
  void Prune(std::size_t keep) {
    if (Seen.size() <= keep)
      return;
    if (keep == 0) {
      Seen.clear();
      return;
    }
    std::vector<TRecency> order;
    order.reserve(Seen.size());
    for (const auto& [key, recency] : Seen)
      order.push_back(recency);
    std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep - 1),
                     order.end(), std::greater<>());
    const TRecency oldestKept = order[keep - 1];
    std::erase_if(Seen, [&](const auto& item) { return item.second < oldestKept; });
  }

  std::size_t Limit;
  std::string Probe;
  std::unordered_map<std::string, TRecency> Seen;
};

}  // namespace

TRecentTextsResult ReadRecentTexts(std::size_t limit) {
  TMostRecent texts(limit);
  TMostRecent categories(limit);
  const TStoreResult read = VisitEntries({}, [&](const TEntryView& entry, std::uint32_t index) {
    const TRecency recency{entry.Date.Value(), entry.StartTime.Value(), index};
    texts.Add(entry.Activity, recency);
    categories.Add(ActivityCategory(entry.Activity), recency);
  });
  return {read, {texts.Take(), categories.Take()}};
}
