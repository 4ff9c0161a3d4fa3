// Several writers at once, and writers killed at random moments: every entry
// any of them was told is stored is in the log, and the log reads.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <utility>

#include "cli/run_cli.h"
#include "log/log_entries.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/core/file_calls.h"
#include "platform/core/file_lock.h"
#include "tests/cli/cli_fixture.h"

namespace {

using namespace std::chrono_literals;

class ConcurrentWritersTest : public CliTest {
 protected:
  // The activities of the log at `path` in file order; fails the test when
  // the log does not read.
  std::vector<std::string> Activities(const std::string& path) {
    TLogOptions log;
    const TStoreResult opened = OpenLogFile(path, log);
    EXPECT_TRUE(opened.Ok()) << opened.Message();
    std::vector<std::string> texts;
    TLogReader reader(path, log.FirstEntryPos);
    for (std::uint32_t i = 0; opened.Ok() && i < log.EntryCount; ++i) {
      std::unique_ptr<TLogItem> item = reader.Read();
      if (!item) {
        ADD_FAILURE() << reader.GetError().Message();
        break;
      }
      texts.push_back(item->Activity);
    }
    EXPECT_EQ(reader.Position(), log.RunningEntryPos);
    return texts;
  }

  // A child that runs the tool with each argument list in turn and exits 0
  // when every run succeeded; `prepare` runs in it first.
  static pid_t Spawn(std::vector<std::vector<std::string>> runs,
                     const std::function<void()>& prepare = {}) {
    const pid_t child = fork();
    if (child != 0)
      return child;
    if (prepare)
      prepare();
    for (const auto& args : runs) {
      std::ostringstream out, err;
      if (cli::RunCli(args, out, err) != 0) {
        std::fputs(err.str().c_str(), stderr);
        _exit(1);
      }
      // As long as a new process of the tool takes to start, at least, so
      // that one child does not take the lock again at once each time.
      std::this_thread::sleep_for(1ms);
    }
    _exit(0);
  }

  // A child that runs the tool with `args` and waits 100 ms at each `call`
  // the tool makes; returns once the child has reached the first.
  static pid_t SpawnPausingAt(std::vector<std::string> args, file_calls::TCall call) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = Spawn({std::move(args)}, [&] {
      close(ready[0]);
      file_calls::SetFaultHook([&, said = false](file_calls::TCall made) mutable {
        if (made == call) {
          if (!std::exchange(said, true))
            (void)!write(ready[1], "x", 1);
          std::this_thread::sleep_for(100ms);
        }
        return 0;
      });
    });
    close(ready[1]);
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    return child;
  }

  static int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  static std::vector<std::string> Add(const std::string& path, const std::string& text) {
    return {"add", path, "02/03/1995", "09:00 AM", "10:00 AM", text};
  }

  // A log of `count` entries out of date order, made through the store.
  std::string MakeLog(int count) {
    const std::string path = CreateLog("log.kvo");
    TLogEntries entries;
    for (int i = 0; i < count; ++i)
      entries.Append(TypedEntry(1 + (i * 11) % 28, 2, 1995, 9, 0, 10, 0,
                                std::string("e").append(std::to_string(i)))
                         .View());
    EXPECT_TRUE(RewriteLogEntries(entries).Ok());
    return path;
  }
};

TEST_F(ConcurrentWritersTest, FourProcessesAppending250EachLeave1000Entries) {
  const std::string path = CreateLog("log.kvo");
  std::vector<pid_t> children;
  for (int p = 0; p < 4; ++p) {
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < 250; ++i)
      runs.push_back(Add(path, std::to_string(p) + " " + std::to_string(i)));
    children.push_back(Spawn(std::move(runs)));
  }
  for (const pid_t child : children)
    EXPECT_EQ(Wait(child), 0);

  const std::vector<std::string> texts = Activities(path);
  ASSERT_EQ(texts.size(), 1000u);
  // Each process's entries, all there, in the order it added them.
  for (int p = 0; p < 4; ++p) {
    int next = 0;
    for (const std::string& text : texts) {
      if (text.rfind(std::to_string(p) + " ", 0) == 0) {
        EXPECT_EQ(text, std::to_string(p) + " " + std::to_string(next));
        ++next;
      }
    }
    EXPECT_EQ(next, 250);
  }
}

TEST_F(ConcurrentWritersTest, AddsDuringASortAreAllKept) {
  const std::string path = MakeLog(3000);
  // The sort waits a while when it has read every entry and is about to
  // rename its new file over the log: the adds come then.
  const pid_t sort = SpawnPausingAt({"sort", path}, file_calls::TCall::Rename);
  for (int i = 0; i < 3; ++i) {
    const TCliRun run = Run(Add(path, "added " + std::to_string(i)));
    EXPECT_EQ(run.Code, 0) << run.Err;
  }
  EXPECT_EQ(Wait(sort), 0);

  const std::vector<std::string> texts = Activities(path);
  EXPECT_EQ(texts.size(), 3003u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "added " + std::to_string(i)), 1) << i;
  }
}

TEST_F(ConcurrentWritersTest, AnAddDuringARepairIsKept) {
  const std::string path = MakeLog(3000);
  OpenLog(path);
  std::string bytes = ReadFileBytes(path);
  bytes[LogOptions.FirstEntryPos + 1] = 'X';  // the first record no longer reads
  WriteFileBytes(path, bytes);
  // The repair waits a while when it is about to lock the log: the add comes
  // then.
  const pid_t repair = SpawnPausingAt({"repair", path}, file_calls::TCall::Lock);
  const TCliRun run = Run(Add(path, "added during the repair"));
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(Wait(repair), 0);

  const std::vector<std::string> texts = Activities(path);
  EXPECT_EQ(texts.size(), 3000u);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "added during the repair"), 1);
}

TEST_F(ConcurrentWritersTest, ASortKilledAtAnyMomentLeavesEveryEntry) {
  const std::string path = MakeLog(5000);
  const std::string base = ReadFileBytes(path);
  std::vector<std::string> expected = Activities(path);
  std::sort(expected.begin(), expected.end());

  // The shortest of three runs, so that a slow first run on a busy machine
  // does not put most kills after the end.
  auto takes = std::chrono::steady_clock::duration::max();
  for (int run = 0; run < 3; ++run) {
    WriteFileBytes(path, base);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(Wait(Spawn({{"sort", path}})), 0);
    takes = std::min(takes, std::chrono::steady_clock::now() - before);
  }
  std::mt19937 random(8);
  long window = std::chrono::duration_cast<std::chrono::microseconds>(takes).count();
  int killed = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    WriteFileBytes(path, base);
    const long moment = std::uniform_int_distribution<long>(0, window)(random);
    const pid_t sort = Spawn({{"sort", path}});
    std::this_thread::sleep_for(std::chrono::microseconds(moment));
    kill(sort, SIGKILL);
    if (Wait(sort) == 128 + SIGKILL) {
      ++killed;
    } else {
      // It ended first: on a machine whose load drops, the runs get faster
      // than the ones timed, and the kills come ever earlier.
      window = std::max(moment, 1000L);
    }
    std::vector<std::string> texts = Activities(path);
    std::sort(texts.begin(), texts.end());
    ASSERT_EQ(texts, expected) << "attempt " << attempt;
  }
  // The next rewrite clears what the killed ones left beside the log.
  ASSERT_EQ(Run({"sort", path}).Code, 0);
  for (const auto& file : std::filesystem::directory_iterator(Dir.Path()))
    EXPECT_EQ(file.path().filename(), "log.kvo");
  EXPECT_GT(killed, 10) << "most runs were killed before they ended";
}

TEST_F(ConcurrentWritersTest, AnAddKilledAtAnyMomentLeavesEveryEntryBeforeIt) {
  const std::string path = CreateLog("log.kvo");
  std::mt19937 random(9);
  std::uniform_int_distribution<long> moment(0, 20000);
  std::size_t stored = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < 20; ++i)
      runs.push_back(Add(path, std::to_string(attempt) + " " + std::to_string(i)));
    const pid_t adder = Spawn(std::move(runs));
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(adder, SIGKILL);
    Wait(adder);
    // What the killed run left is whole: every entry of the earlier runs,
    // then this run's first ones in order; and the next add goes behind them.
    const std::vector<std::string> texts = Activities(path);
    ASSERT_GE(texts.size(), stored);
    for (std::size_t i = stored; i < texts.size(); ++i)
      EXPECT_EQ(texts[i], std::to_string(attempt) + " " + std::to_string(i - stored));
    const TCliRun next = Run(Add(path, "after " + std::to_string(attempt)));
    ASSERT_EQ(next.Code, 0) << next.Err;
    const std::vector<std::string> after = Activities(path);
    ASSERT_EQ(after.size(), texts.size() + 1);
    EXPECT_EQ(after.back(), "after " + std::to_string(attempt));
    stored = after.size();
  }
}

TEST_F(ConcurrentWritersTest, AWriterWaitsForTheLockAWhileThenGivesUpNamingTheLog) {
  const std::string path = MakeLog(3);
  const std::string base = ReadFileBytes(path);
  file_calls::TFile held;
  ASSERT_EQ(file_calls::OpenLockedForWriting(path, held), 0);
  ExpectErrorLine(Run(Add(path, "refused")), 1,
                  "The log file " + path +
                      " is being written by another program; nothing was changed. Please try "
                      "again.");
  EXPECT_EQ(ReadFileBytes(path), base);
  // A lock let go of while the writer waits lets it in.
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    held.Close();
  });
  const TCliRun late = Run(Add(path, "after the wait"));
  release.join();
  EXPECT_EQ(late.Code, 0) << late.Err;
  EXPECT_EQ(Activities(path).back(), "after the wait");
}

}  // namespace
