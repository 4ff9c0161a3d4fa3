#include <gtest/gtest.h>

#include "log/recent_texts.h"
#include "tests/support/log_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class RecentTextsTest : public LogFixture {};

TEST_F(RecentTextsTest, MostRecentFirstByDateAndStartEachTextOnce) {
  CreateLog();
  AppendEntries({
      MakeEntry(3, 3, 1995, 9, 0, 10, 0, "B: build"),
      MakeEntry(1, 3, 1995, 9, 0, 10, 0, "A: old"),  // typed in late, still the oldest
      MakeEntry(4, 3, 1995, 14, 0, 15, 0, "A: design"),
      MakeEntry(4, 3, 1995, 9, 0, 10, 0, "B: build"),  // earlier that day than the next
      MakeEntry(4, 3, 1995, 11, 0, 12, 0, "plain"),
      MakeEntry(4, 3, 1995, 11, 0, 11, 30, "tie"),  // same start: the later stored wins
      MakeEntry(2, 3, 1995, 9, 0, 10, 0, ""),
  });
  const TRecentTextsResult result = ReadRecentTexts(10);
  ASSERT_TRUE(result.Status.Ok());
  EXPECT_EQ(result.Recent.Texts, (Texts{"A: design", "tie", "plain", "B: build", "A: old"}));
  EXPECT_EQ(result.Recent.Categories, (Texts{"A", "B"}));
}

TEST_F(RecentTextsTest, KeepsTheLimitWhateverTheOrderTheyCameIn) {
  CreateLog();
  // Many old texts first, then the recent ones, then old ones again that must
  // not push the recent ones out.
  std::vector<TLogItem> entries;
  for (int i = 0; i < 40; ++i)
    entries.push_back(MakeEntry(1, 1, 1995, 9, 0, 10, 0, "old " + std::to_string(i)));
  entries.push_back(MakeEntry(5, 3, 1995, 9, 0, 10, 0, "r1"));
  entries.push_back(MakeEntry(5, 3, 1995, 10, 0, 11, 0, "r2"));
  entries.push_back(MakeEntry(5, 3, 1995, 11, 0, 12, 0, "r3"));
  for (int i = 40; i < 80; ++i)
    entries.push_back(MakeEntry(1, 1, 1995, 9, 0, 10, 0, "old " + std::to_string(i)));
  entries.push_back(MakeEntry(5, 3, 1995, 8, 0, 9, 0, "old 3"));  // an old text, now recent
  AppendEntries(entries);
  EXPECT_EQ(ReadRecentTexts(4).Recent.Texts, (Texts{"r3", "r2", "r1", "old 3"}));
  EXPECT_EQ(ReadRecentTexts(0).Recent.Texts, Texts{});
}

}  // namespace
