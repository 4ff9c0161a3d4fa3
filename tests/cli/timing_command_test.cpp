#include <algorithm>
#include <cstdint>

#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_store.h"
#include "tests/cli/cli_fixture.h"

namespace {

// Byte ranges [first, last) in which two files differ; a longer file differs
// in all its extra bytes.
std::vector<std::pair<std::size_t, std::size_t>> ChangedRanges(const std::string& a,
                                                               const std::string& b) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  const std::size_t size = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < size; ++i) {
    const bool same = i < a.size() && i < b.size() && a[i] == b[i];
    if (same)
      continue;
    if (!ranges.empty() && ranges.back().second == i) {
      ranges.back().second = i + 1;
    } else {
      ranges.emplace_back(i, i + 1);
    }
  }
  return ranges;
}

// The log Abc / Jo of the fixture with one entry: FirstEntryPos 64, the entry
// 29 + 5 bytes, so the entry area ends at 98; the running flag at 56, with
// the end of the entry area after it.
constexpr std::size_t kFlagPos = 56;
constexpr std::size_t kEntriesEnd = 98;

using TByteRange = std::pair<std::size_t, std::size_t>;
constexpr TByteRange kCountField{15, 19};
constexpr TByteRange kFlagField{kFlagPos, kFlagPos + 4};
constexpr TByteRange kEndField{kFlagPos + 4, kFlagPos + 8};
// The parked record, and the entry that takes its place.
constexpr TByteRange kBehindEntries{kEntriesEnd, SIZE_MAX};

// Whether every byte that differs lies in one of `areas`.
bool ChangesOnlyIn(const std::string& before, const std::string& after,
                   const std::vector<TByteRange>& areas) {
  for (const TByteRange& changed : ChangedRanges(before, after)) {
    const bool inside = std::any_of(areas.begin(), areas.end(), [&](const TByteRange& area) {
      return area.first <= changed.first && changed.second <= area.second;
    });
    if (!inside)
      return false;
  }
  return true;
}

class TimingCommandTest : public CliTest {
 protected:
  void SetUp() override {
    StoreLog("log.kvo", "Abc", "Jo", {MakeEntry(2, 3, 1995, 8, 0, 9, 0, "first")});
    Log = Dir.File("log.kvo");
    ASSERT_EQ(LogOptions.RunningEntryPos, kEntriesEnd);
  }

  // What the window leaves when it closes the log while timing `current`.
  std::string WindowClosedWhileTiming(const TLogItem& current) {
    OpenLog(Log);
    LogOptions.Running = 1;
    EXPECT_TRUE(SaveRunState(current).Ok());
    return ReadFileBytes(Log);
  }

  std::string Log;
};

TEST_F(TimingCommandTest, StartChangesOnlyTheRunningStateAndTheParkedRecord) {
  Clock.Set(2, 3, 1995, 10, 15, 42);
  const std::string idle = ReadFileBytes(Log);
  const TCliRun run = Run({"start", "@log.kvo"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, "Timing Abc since 10:15 AM on 02/03/1995.\n");
  const std::string timing = ReadFileBytes(Log);

  // The flag, and the parked record behind the entries; the end of the entry
  // area was already recorded, so it stays as it was.
  EXPECT_EQ(ChangedRanges(idle, timing),
            (std::vector<std::pair<std::size_t, std::size_t>>{{kFlagPos, kFlagPos + 1},
                                                              {kEntriesEnd, timing.size()}}));
  EXPECT_EQ(timing.size(), kEntriesEnd + 29);  // a parked record without text
  // Byte for byte what the window leaves, timing from 10:15:00.
  WriteFileBytes(Log, idle);
  EXPECT_EQ(WindowClosedWhileTiming(TLogItem(TLogDate::FromDayMonthYear(2, 3, 1995),
                                             TLogTime::FromLocal(2, 3, 1995, 10, 15, 0),
                                             TLogTime::FromLocal(2, 3, 1995, 10, 15, 0), "")),
            timing);
}

TEST_F(TimingCommandTest, StopAddsOneEntryAndClearsTheRunningState) {
  WindowClosedWhileTiming(MakeEntry(2, 3, 1995, 10, 15, 10, 15, "text the window held"));
  const std::string timing = ReadFileBytes(Log);
  Clock.Set(2, 3, 1995, 11, 50, 30);
  const TCliRun run = Run({"stop", "@log.kvo", "Client A: review\nsecond line"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, "Stored entry 2: 02/03/1995 10:15 AM to 11:50 AM (01:35) Client A: review\n");

  // What the window stores on OK: the entry where the parked record lay, the
  // count, the flag cleared and the end of the entry area moved behind it.
  OpenLog(Log);
  EXPECT_EQ(LogOptions.EntryCount, 2u);
  EXPECT_EQ(LogOptions.Running, 0);
  const std::string stopped = ReadFileBytes(Log);
  WriteFileBytes(Log, timing);
  OpenLog(Log);
  LogOptions.Running = 0;
  ASSERT_TRUE(
      StoreStoppedActivity(MakeEntry(2, 3, 1995, 10, 15, 11, 50, "Client A: review\r\nsecond line"))
          .Ok());
  ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
  EXPECT_EQ(ReadFileBytes(Log), stopped);
  EXPECT_EQ(Run({"list", "@log.kvo"}).Out,
            "02/03/1995 | 08:00 AM | 09:00 AM | first\n"
            "02/03/1995 | 10:15 AM | 11:50 AM | Client A: review...\n");
}

TEST_F(TimingCommandTest, StatesAndWhatEachCommandDoesInThem) {
  struct TCase {
    std::string State;  // idle, timing, past midnight, window
    std::vector<std::string> Command;
    int Code;
    std::string OutOrError;           // the error line without the program name
    std::vector<TByteRange> Changes;  // where the log may change; none: it stays as it was
  };
  const std::vector<TByteRange> starts = {kFlagField, kBehindEntries};
  const std::vector<TByteRange> stores = {kCountField, kFlagField, kEndField, kBehindEntries};
  const std::vector<TByteRange> none;
  const TCase cases[] = {
      {"idle", {"stop"}, 1, "No activity is being timed in @.", none},
      {"idle", {"cancel"}, 1, "No activity is being timed in @.", none},
      {"idle", {"start"}, 0, "Timing Abc since 12:00 PM on 02/03/1995.\n", starts},
      {"idle", {"toggle", "ignored"}, 0, "Timing Abc since 12:00 PM on 02/03/1995.\n", starts},
      {"idle",
       {"start", "--at", "09:30 am"},
       0,
       "Timing Abc since 09:30 AM on 02/03/1995.\n",
       starts},
      {"idle",
       {"start", "--at", "12:01 PM"},
       1,
       "The start time 12:01 PM is later than now.",
       none},
      {"idle",
       {"start", "--at", "25:00 PM"},
       2,
       "start: --at \"25:00 PM\": The hour of the start time must be 1 to 12, Please re-enter "
       "start time correctly (see kestravo-log --help)",
       none},
      {"timing",
       {"start"},
       1,
       "An activity is already being timed in @, since 10:15 AM on 02/03/1995.",
       none},
      {"timing",
       {"cancel"},
       0,
       "Cancelled the activity timed since 10:15 AM on 02/03/1995; nothing was stored.\n",
       {kFlagField}},
      {"timing",
       {"toggle", "Done"},
       0,
       "Stored entry 2: 02/03/1995 10:15 AM to 12:00 PM (01:45) Done\n",
       stores},
      {"timing",
       {"stop", "--at", "11:00 AM"},
       0,
       "Stored entry 2: 02/03/1995 10:15 AM to 11:00 AM (00:45)\n",
       stores},
      {"timing",
       {"stop", "--at", "10:00 AM"},
       1,
       "The stop time 10:00 AM is before the start, 10:15 AM.",
       none},
      {"timing",
       {"stop", "--at", "12:30 PM"},
       1,
       "The stop time 12:30 PM is later than now.",
       none},
      {"past midnight",
       {"stop", "late"},
       0,
       "The activity has run over days, the log will be stopped at 11:59PM of the day it was "
       "started.\nStored entry 2: 01/03/1995 11:50 PM to 11:59 PM (00:09) late\n",
       stores},
  };
  const std::string kInWindow =
      "The log @ is open in the Kestravo window; time it there, or close it there first.";
  std::vector<TCase> all(std::begin(cases), std::end(cases));
  for (const char* command : {"start", "stop", "cancel", "toggle"})
    all.push_back({"window", {command}, 1, kInWindow, none});
  const std::string idle = ReadFileBytes(Log);
  for (const auto& c : all) {
    SCOPED_TRACE(c.State + " " + c.Command[0]);
    WriteFileBytes(Log, idle);
    if (c.State == "timing")
      WindowClosedWhileTiming(MakeEntry(2, 3, 1995, 10, 15, 10, 15));
    if (c.State == "past midnight")
      WindowClosedWhileTiming(MakeEntry(1, 3, 1995, 23, 50, 23, 50));
    // The window holds the log open, timing as the file says or not.
    if (c.State == "window") {
      WindowClosedWhileTiming(MakeEntry(2, 3, 1995, 10, 15, 10, 15));
      ASSERT_TRUE(HoldLogPresence(Log).Ok());
    }
    const std::string before = ReadFileBytes(Log);

    std::vector<std::string> args = {c.Command[0], "@log.kvo"};
    args.insert(args.end(), c.Command.begin() + 1, c.Command.end());
    const TCliRun run = Run(args);
    std::string expected = c.OutOrError;
    if (const std::size_t at = expected.find('@'); at != std::string::npos)
      expected.replace(at, 1, Log);
    if (c.Code == 0) {
      EXPECT_EQ(run.Code, 0) << run.Err;
      EXPECT_EQ(run.Out, expected);
    } else {
      ExpectErrorLine(run, c.Code, expected);
    }
    const std::string after = ReadFileBytes(Log);
    EXPECT_EQ(after != before, !c.Changes.empty());
    EXPECT_TRUE(ChangesOnlyIn(before, after, c.Changes));
    ReleaseLogPresence();
  }
}

TEST_F(TimingCommandTest, StartingBeforeTheLastStopOfTodayWarnsAndStillStarts) {
  const TCliRun run = Run({"start", "@log.kvo", "--at", "08:30 AM"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err,
            "kestravo-log: warning: the start time 08:30 AM lies before the stop of an entry of "
            "today, 09:00 AM.\n");
  OpenLog(Log);
  EXPECT_EQ(LogOptions.Running, 1);
}

TEST_F(TimingCommandTest, StatusForAStatusBarAndForPeople) {
  EXPECT_EQ(Run({"status", "@log.kvo"}).Out, "Abc\nNot timing\nToday: 1:00\n");
  EXPECT_EQ(Run({"status", "@log.kvo", "--format", "%p %s %e"}).Out, "Abc idle \n");

  WindowClosedWhileTiming(MakeEntry(2, 3, 1995, 10, 15, 10, 15));
  Clock.Set(2, 3, 1995, 11, 40, 59);
  EXPECT_EQ(Run({"status", "@log.kvo"}).Out,
            "Abc\nTiming since 10:15 AM, 1:25 so far\nToday: 2:25\n");
  EXPECT_EQ(Run({"status", "@log.kvo", "--format", "%p %s %t %d %e %T 100%%"}).Out,
            "Abc timing 10:15 AM 02/03/1995 1:25 2:25 100%\n");
  ExpectErrorLine(Run({"status", "@log.kvo", "--format", "%x"}), 2,
                  "status: --format knows %p %s %S %t %d %e %T %n and %%, not %x (see "
                  "kestravo-log --help)");

  ASSERT_TRUE(HoldLogPresence(Log).Ok());
  EXPECT_EQ(Run({"status", "@log.kvo", "--format", "%s"}).Out, "window\n");
  EXPECT_EQ(Run({"status", "@log.kvo"}).Out,
            "Abc\nOpen in the Kestravo window, which shows whether it is timing\nToday: 1:00\n");
  ReleaseLogPresence();

  // Past midnight the time so far goes on counting; today's total holds only
  // today's entries.
  Clock.Set(3, 3, 1995, 0, 15, 0);
  EXPECT_EQ(Run({"status", "@log.kvo"}).Out,
            "Abc\nTiming since 10:15 AM on 02/03/1995 (past midnight: it is cut at 11:59 PM "
            "when stopped), 14:00 so far\nToday: 0:00\n");
}

}  // namespace
