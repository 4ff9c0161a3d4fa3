/*
 * Covers the arithmetic of durations and the summary of a whole log. AddDuration and
 * FormatHoursMinutes are tried on plain values, while the other tests write a log through
 * LogFixture and let SummarizeLog work on the one that is open. Its result has two parts that are
 * checked separately: a status, and a summary that can be present even when the status reports
 * damage. The summary's fields are C strings ready for display, hence the comparisons with
 * EXPECT_STREQ.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "log/log_options.h"
#include "log/log_summary.h"
#include "tests/support/log_fixture.h"

namespace {

class SummaryTest : public LogFixture {};

// Every 60 minutes become an hour, and hours do not wrap at 24. Five times 23:59 is 120 hours less
// 5 minutes, so 119:55.
TEST(AddDurationTest, CarriesMinutesIntoUnboundedHours) {
  const struct {
    std::vector<TDuration> Durations;
    int Hours, Minutes;
  } cases[] = {
      {{{0, 45}, {0, 45}, {0, 30}}, 2, 0},
      {{{23, 59}, {23, 59}}, 47, 58},
      {{{0, 45}}, 0, 45},
      {std::vector<TDuration>(5, {23, 59}), 119, 55},
  };
  for (const auto& c : cases) {
    TTotalDuration total;
    for (TDuration d : c.Durations)
      AddDuration(total, d);
    EXPECT_EQ(total.Hours, c.Hours);
    EXPECT_EQ(total.Minutes, c.Minutes);
  }
  // Hours may take three digits, while minutes are padded to two, so 7 prints as 07.
  TTotalDuration big{125, 0};
  AddDuration(big, {0, 7});
  EXPECT_EQ(FormatHoursMinutes(big.Hours, big.Minutes, 1), "125:07");
}

TEST_F(SummaryTest, SingleEntry) {
  CreateLog("a.kvo", "Abc", "Jo");
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "x")});
  std::vector<std::uint32_t> steps;
  const TSummaryResult result = SummarizeLog([&](std::uint32_t i) { steps.push_back(i); });
  ASSERT_TRUE(result.Status.Ok());
  ASSERT_TRUE(result.Summary);
  const TLogSummary& s = *result.Summary;
  EXPECT_STREQ(s.ProjectName, "Abc");
  EXPECT_STREQ(s.ProjectOwner, "Jo");
  EXPECT_STREQ(s.EntryCount, "1");
  EXPECT_STREQ(s.FirstDate, "02/03/1995");
  EXPECT_STREQ(s.FirstTime, "09:00 AM");
  EXPECT_STREQ(s.LastDate, "02/03/1995");
  EXPECT_STREQ(s.LastTime, "10:30 AM");
  EXPECT_STREQ(s.TotalTime, "1:30");
  EXPECT_EQ(steps, std::vector<std::uint32_t>{1});
}

// The first entry is dated later than the other two, so a summary by date would give 02/03/1995 as
// the first. The total is 1:15 + 0:45 + 0:59 = 2:59.
TEST_F(SummaryTest, FirstAndLastArePositionsInTheFile) {
  CreateLog();
  AppendEntries({MakeEntry(9, 3, 1995, 13, 0, 14, 15), MakeEntry(2, 3, 1995, 9, 0, 9, 45),
                 MakeEntry(5, 3, 1995, 23, 0, 23, 59)});
  const TSummaryResult result = SummarizeLog();
  ASSERT_TRUE(result.Summary);
  EXPECT_STREQ(result.Summary->FirstDate, "09/03/1995");
  EXPECT_STREQ(result.Summary->FirstTime, "01:00 PM");
  EXPECT_STREQ(result.Summary->LastDate, "05/03/1995");
  EXPECT_STREQ(result.Summary->LastTime, "11:59 PM");
  EXPECT_STREQ(result.Summary->TotalTime, "2:59");
  EXPECT_STREQ(result.Summary->EntryCount, "3");
}

// A name of 49 characters comes back whole and one of 200 is cut to 49, which pins the limit from
// both sides.
TEST_F(SummaryTest, LongNamesAreCutToTheirField) {
  CreateLog("a.kvo", std::string(49, 'n'), std::string(200, 'o'));
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30)});
  const TSummaryResult result = SummarizeLog();
  ASSERT_TRUE(result.Summary);
  EXPECT_EQ(std::string(result.Summary->ProjectName), std::string(49, 'n'));
  EXPECT_EQ(std::string(result.Summary->ProjectOwner), std::string(49, 'o'));
  EXPECT_STREQ(result.Summary->EntryCount, "1");
}

TEST_F(SummaryTest, DamagedLogIsSummedUpAsFarAsItReadsAndReported) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30), MakeEntry(3, 3, 1995, 9, 0, 10, 30)});
  const std::string bytes = ReadFileBytes(path);
  // Dropping five bytes cuts the second record short while the header still counts two entries.
  // The first is summed up alone, and the status names entry 2 of 2.
  WriteFileBytes(path, bytes.substr(0, bytes.size() - 5));
  const TSummaryResult result = SummarizeLog();
  ASSERT_TRUE(result.Summary);
  EXPECT_STREQ(result.Summary->EntryCount, "1");
  EXPECT_STREQ(result.Summary->LastDate, "02/03/1995");
  EXPECT_STREQ(result.Summary->TotalTime, "1:30");
  EXPECT_EQ(result.Status.GetCode(), TStoreResult::TCode::Damaged);
  EXPECT_NE(result.Status.Message().find("entry 2 of 2"), std::string::npos);
}

}  // namespace
