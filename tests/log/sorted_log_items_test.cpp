#include <gtest/gtest.h>

#include <random>

#include "log/sorted_log_items.h"
#include "tests/support/log_fixture.h"

namespace {

class SortedLogItemsTest : public LogFixture {};

std::unique_ptr<TLogItem> Entry(int day, int hour, std::string text) {
  return std::make_unique<TLogItem>(MakeEntry(day, 3, 1995, hour, 0, hour, 30, std::move(text)));
}

TEST_F(SortedLogItemsTest, EqualEntriesKeepTheirArrivalOrder) {
  TSortedLogItems items;
  EXPECT_EQ(items.Add(Entry(2, 9, "a")), 0u);
  EXPECT_EQ(items.Add(Entry(1, 9, "b")), 0u);
  EXPECT_EQ(items.Add(Entry(2, 9, "c")), 2u);  // after the equal "a"
  EXPECT_EQ(items.Add(Entry(2, 8, "d")), 1u);
  EXPECT_EQ(items.Add(Entry(2, 9, "e")), 4u);
  std::string order;
  for (std::size_t i = 0; i < items.Count(); ++i)
    order += items[i].Activity;
  EXPECT_EQ(order, "bdace");

  auto detached = items.Detach(2);
  EXPECT_EQ(detached->Activity, "a");
  items.Destroy(0);
  ASSERT_EQ(items.Count(), 3u);
  EXPECT_EQ(items[0].Activity, "d");
}

// Loading all at once gives the order of adding one by one, also with many
// equal keys and with entries far from their place.
TEST_F(SortedLogItemsTest, AddingUnsortedMatchesAddingOneByOne) {
  std::mt19937 random(7);
  std::vector<std::unique_ptr<TLogItem>> batch;
  TSortedLogItems oneByOne;
  for (int i = 0; i < 500; ++i) {
    const int day = 1 + static_cast<int>(random() % 5);
    const int hour = static_cast<int>(random() % 3);
    batch.push_back(Entry(day, hour, std::to_string(i)));
    oneByOne.Add(Entry(day, hour, std::to_string(i)));
  }
  TSortedLogItems atOnce;
  atOnce.Add(Entry(3, 1, "already there"));
  oneByOne.Add(Entry(3, 1, "already there"));
  for (const std::unique_ptr<TLogItem>& item : batch)
    atOnce.AddUnsorted(item->View());
  atOnce.SortAdded();
  ASSERT_EQ(atOnce.Count(), oneByOne.Count());
  // "already there" arrived last in one_by_one but first in at_once: compare
  // everything but it.
  std::vector<std::string> a, b;
  for (std::size_t i = 0; i < atOnce.Count(); ++i) {
    if (atOnce[i].Activity != "already there")
      a.push_back(atOnce[i].Activity);
    if (oneByOne[i].Activity != "already there")
      b.push_back(oneByOne[i].Activity);
  }
  EXPECT_EQ(a, b);
  for (std::size_t i = 1; i < atOnce.Count(); ++i)
    EXPECT_FALSE(atOnce[i] < atOnce[i - 1]);
}

}  // namespace
