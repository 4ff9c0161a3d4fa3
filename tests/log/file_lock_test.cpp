/*
 * Checks the lock that keeps two writers off one log and the presence mark that tells whether a
 * log is open in a window. The tests share a small file in a temporary folder and try the locks
 * between handles of one process and between a parent and a forked child. Short waits are given
 * where a busy result is expected. Opening and creation are covered too: they must refuse special
 * files, existing names and links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/file_lock.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace file_calls;
using namespace std::chrono_literals;

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFileBytes(Path, "log"); }
  TTempDir Dir;
  // Built from Dir, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  std::string Path = Dir.File("a.kvo");
};

TEST_F(FileLockTest, OneWriterAtATimeAndClosingAnotherHandleKeepsTheLock) {
  TFile first;
  ASSERT_EQ(OpenLockedForWriting(Path, first), 0);
  TFile second;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(OpenLockedForWriting(Path, second, 100ms), kLockBusy);
  EXPECT_GE(std::chrono::steady_clock::now() - before, 100ms) << "it waits before it gives up";
  EXPECT_FALSE(second.IsOpen());

  // A reader's handle of the same file, opened and closed, drops nothing.
  TFile reader;
  // Classic POSIX record locks belong to the process and are dropped when any descriptor of the
  // file is closed. The busy result after this close shows that the lock held by first does not
  // behave that way.
  ASSERT_EQ(reader.Open(Path, TFile::TMode::Read), 0);
  EXPECT_EQ(reader.Close(), 0);
  EXPECT_EQ(OpenLockedForWriting(Path, second, 20ms), kLockBusy);

  ASSERT_EQ(first.Close(), 0);
  EXPECT_EQ(OpenLockedForWriting(Path, second, 20ms), 0);
}

TEST_F(FileLockTest, AWriterLocksTheFileThatReplacedTheOneItOpened) {
  // The log is replaced between the open and the lock, as a rewrite that
  // held the lock meanwhile leaves it.
  int locks = 0;
  // The && skips the increment for calls other than Lock, so only locks are counted. The file is
  // swapped at the first one alone; returning 0 lets the call go on.
  const TFaultHook previous = SetFaultHook([&](TCall call) {
    if (call == TCall::Lock && ++locks == 1) {
      WriteFileBytes(Path + ".new", "new log");
      EXPECT_EQ(RenameFile(Path + ".new", Path), 0);
    }
    return 0;
  });
  TFile writer;
  EXPECT_EQ(OpenLockedForWriting(Path, writer), 0);
  // The hook refers to the local counter, so it must not stay installed after this test.
  SetFaultHook(previous);
  EXPECT_EQ(locks, 2) << "locked once, found replaced, locked again";
  TFileStatus locked, named;
  ASSERT_EQ(writer.Status(locked), 0);
  ASSERT_EQ(PathStatus(Path, named), 0);
  EXPECT_TRUE(locked.SameFile(named));
  // The replacing text "new log" has 7 bytes; the file opened at first had 3.
  EXPECT_EQ(locked.Size, 7u);
}

TEST_F(FileLockTest, LocksHoldAcrossProcesses) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, which skips destructors and exit handlers, so it does not run
  // the parent's test cleanup a second time.
  if (child == 0) {
    TFile held;
    if (OpenLockedForWriting(Path, held) != 0)
      _exit(2);
    TFile window;
    if (HoldPresence(Path, window) != 0)
      _exit(2);
    (void)!write(ready[1], "x", 1);
    std::this_thread::sleep_for(200ms);
    _exit(0);
  }
  char byte;
  // Waits until the child holds both the lock and the presence, so the checks below do not race
  // with its start.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(IsOpenInWindow(Path));
  TFile writer;
  // The 20 ms run out well within the child's sleep of 200 ms. The next call uses the default
  // wait, which has to outlast that sleep.
  EXPECT_EQ(OpenLockedForWriting(Path, writer, 20ms), kLockBusy);
  EXPECT_EQ(OpenLockedForWriting(Path, writer), 0) << "the lock goes with the process";
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(IsOpenInWindow(Path));
  close(ready[0]);
  close(ready[1]);
}

TEST_F(FileLockTest, PresenceIsSeenByOthersAndLeavesWritersAlone) {
  EXPECT_FALSE(IsOpenInWindow(Path));
  TFile window;
  ASSERT_EQ(HoldPresence(Path, window), 0);
  EXPECT_TRUE(IsOpenInWindow(Path));
  TFile secondWindow;
  EXPECT_EQ(HoldPresence(Path, secondWindow), 0) << "presence is shared";
  TFile writer;
  EXPECT_EQ(OpenLockedForWriting(Path, writer, 20ms), 0);
  window.Close();
  secondWindow.Close();
  EXPECT_FALSE(IsOpenInWindow(Path));
  EXPECT_FALSE(IsOpenInWindow(Dir.File("missing.kvo")));
}

TEST_F(FileLockTest, OnlyRegularFilesOpenAndNothingBlocks) {
  const std::string fifo = Dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A plain open of a fifo for reading waits for a writer, so getting a code back at all shows
  // that the open did not block.
  for (const std::string& path : {fifo, Dir.Path().string(), std::string("/dev/null")}) {
    TFile file;
    EXPECT_EQ(file.Open(path, TFile::TMode::Read), kNotRegularFile) << path;
    EXPECT_EQ(OpenLockedForWriting(path, file, 20ms), kNotRegularFile) << path;
    EXPECT_FALSE(file.IsOpen());
  }
  TFile file;
  EXPECT_EQ(file.Open(Dir.File("missing"), TFile::TMode::Read), ENOENT);
  EXPECT_EQ(ErrorText(kNotRegularFile), "it is not a regular file");
}

TEST_F(FileLockTest, ExclusiveCreationRefusesAnyExistingNameAndFollowsNoLink) {
  TFile file;
  EXPECT_EQ(file.CreateExclusive(Path, 0600), EEXIST);
  const std::string link = Dir.File("link");
  // The link points to a name that does not exist, so following it would create that file.
  ASSERT_EQ(symlink(Dir.File("target").c_str(), link.c_str()), 0);
  EXPECT_EQ(file.CreateExclusive(link, 0600), EEXIST);
  struct stat st {};
  EXPECT_NE(lstat(Dir.File("target").c_str(), &st), 0) << "the link's target was not created";
}

}  // namespace
