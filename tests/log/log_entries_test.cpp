#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "log/log_entries.h"
#include "log/log_item.h"

namespace {

// Entries of a few days and starts, so that many keys repeat; each text
// names its arrival.
std::vector<TLogItem> Arrivals(std::uint32_t seed, int count, bool mostlyInOrder) {
  std::mt19937 random(seed);
  std::vector<TLogItem> items;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t day = mostlyInOrder ? static_cast<std::uint32_t>(i / 8) : random() % 6;
    const std::uint32_t start = mostlyInOrder ? (i % 8) / 2 : random() % 3;
    items.emplace_back(TLogDate(TLogDate::kDay1901 + day), TLogTime(start), TLogTime(start + 60),
                       std::to_string(i));
  }
  if (mostlyInOrder) {
    for (int i = 0; i + 40 < count; ++i) {
      if (random() % 40 == 0)
        std::rotate(items.begin() + i, items.begin() + i + 1,
                    items.begin() + i + 1 + random() % 39);
    }
    if (count > 1)
      std::swap(items.front(), items.back());  // one far from its place each way
  }
  return items;
}

std::vector<std::string> Texts(const TLogEntries& entries) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < entries.Count(); ++i)
    texts.emplace_back(entries[i].Activity);
  return texts;
}

std::vector<std::string> StableSorted(std::vector<TLogItem> items) {
  std::stable_sort(items.begin(), items.end());
  std::vector<std::string> texts;
  for (const TLogItem& item : items)
    texts.push_back(item.Activity);
  return texts;
}

// The order is the stable sort's, whatever order the entries came in.
TEST(LogEntriesTest, SortGivesTheStableOrder) {
  for (const bool mostlyInOrder : {true, false}) {
    for (const int count : {0, 1, 2, 7, 1000}) {
      const std::vector<TLogItem> items = Arrivals(11, count, mostlyInOrder);
      TLogEntries entries;
      for (const TLogItem& item : items)
        entries.Append(item.View());
      entries.SortFrom(0);
      EXPECT_EQ(Texts(entries), StableSorted(items)) << count << " " << mostlyInOrder;
    }
  }
}

// Entries sorted after others go after the equal ones among them.
TEST(LogEntriesTest, SortFromMergesAfterTheEqualEntriesBefore) {
  const std::vector<TLogItem> first = Arrivals(3, 300, false);
  const std::vector<TLogItem> second = Arrivals(4, 300, true);
  TLogEntries entries;
  for (const TLogItem& item : first)
    entries.Append(item.View());
  entries.SortFrom(0);
  for (const TLogItem& item : second)
    entries.Append(item.View());
  entries.SortFrom(first.size());
  std::vector<TLogItem> all = first;
  all.insert(all.end(), second.begin(), second.end());
  std::vector<std::string> expected = StableSorted(all);
  EXPECT_EQ(Texts(entries), expected);
}

// Fields and texts come back as they went in, also after many entries were
// erased and their texts dropped, and equal entries keep their arrival order
// after it.
TEST(LogEntriesTest, ErasingKeepsTheOthersAndTheirOrder) {
  TLogEntries entries;
  const std::string longText(254, 'x');
  std::vector<TLogItem> kept;
  for (int i = 0; i < 2000; ++i) {
    const TLogItem item(TLogDate(TLogDate::kDay1901 + 5), TLogTime(7), TLogTime(9 + i),
                        (i % 3 ? std::to_string(i) : longText));
    entries.Append(item.View());
    kept.push_back(item);
  }
  for (std::size_t i = 0; i < 1500; ++i) {
    entries.Erase(0);
    kept.erase(kept.begin());
  }
  const TLogItem late(TLogDate(TLogDate::kDay1901 + 5), TLogTime(7), TLogTime(1), "late");
  entries.Insert(entries.PlaceFor(late.View()), late.View());
  kept.push_back(late);
  ASSERT_EQ(entries.Count(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const TEntryView entry = entries[i];
    EXPECT_EQ(entry.Date, kept[i].Date);
    EXPECT_EQ(entry.StartTime, kept[i].StartTime);
    EXPECT_EQ(entry.StopTime, kept[i].StopTime);
    EXPECT_EQ(entry.Activity, kept[i].Activity);
  }
  // The late one's text arrived last, so sorting keeps it last among equals.
  entries.SortFrom(0);
  EXPECT_EQ(entries[entries.Count() - 1].Activity, "late");
}

// An entry finds its place after every entry that does not sort after it.
TEST(LogEntriesTest, PlaceForGoesAfterEqualEntries) {
  TLogEntries entries;
  for (int i = 0; i < 100; ++i) {
    const TLogItem item(TLogDate(TLogDate::kDay1901 + i / 10), TLogTime(0), TLogTime(1), "");
    entries.Append(item.View());
  }
  const auto place = [&](std::uint32_t day) {
    const TLogItem item(TLogDate(TLogDate::kDay1901 + day), TLogTime(0), TLogTime(1), "");
    return entries.PlaceFor(item.View());
  };
  EXPECT_EQ(place(9), 100u);
  EXPECT_EQ(place(8), 90u);
  EXPECT_EQ(place(0), 10u);  // found by the binary search
  EXPECT_EQ(place(20), 100u);
}

}  // namespace
