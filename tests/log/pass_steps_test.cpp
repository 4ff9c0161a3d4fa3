#include "log/pass_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> StepsOf(std::uint32_t count) {
  std::vector<std::uint32_t> called;
  const TStepCallback step = [&](std::uint32_t i) { called.push_back(i); };
  TPassSteps steps(step, count);
  for (std::uint32_t i = 1; i <= count; ++i)
    steps(i);
  return called;
}

TEST(PassStepsTest, AShortLogHasEveryStep) {
  for (const std::uint32_t count : {0u, 1u, 2u, 4095u, 4096u}) {
    const std::vector<std::uint32_t> called = StepsOf(count);
    ASSERT_EQ(called.size(), count);
    for (std::uint32_t i = 0; i < count; ++i)
      ASSERT_EQ(called[i], i + 1) << count;
  }
}

// Evenly spread, never more than a gauge can use, and always the first and
// the last, so that the gauge starts at once and ends full.
TEST(PassStepsTest, ALongLogHasAboutFourThousandEvenStepsAndTheLast) {
  for (const std::uint32_t count : {4097u, 10'000u, 1'000'000u, 1'000'003u}) {
    const std::vector<std::uint32_t> called = StepsOf(count);
    ASSERT_FALSE(called.empty());
    EXPECT_LE(called.size(), 4097u) << count;
    EXPECT_GE(called.size(), 2048u) << count;
    EXPECT_EQ(called.front(), 1u);
    EXPECT_EQ(called.back(), count);
    const std::uint32_t stride = called[1] - called[0];
    for (std::size_t i = 1; i < called.size(); ++i)
      ASSERT_LE(called[i] - called[i - 1], stride) << count << " at " << called[i];
  }
}

// An empty callback throws when it is called.
TEST(PassStepsTest, AnEmptyCallbackIsNeverCalled) {
  const TStepCallback none;
  TPassSteps steps(none, 10);
  EXPECT_NO_THROW({
    for (std::uint32_t i = 1; i <= 10; ++i)
      steps(i);
  });
}

}  // namespace
