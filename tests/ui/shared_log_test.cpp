// The main window and other programs on one log: what another program
// stores while the window has the log open stays, the window says that it
// holds the log, and a file that is no log never blocks the window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_reader.h"
#include "log/log_sort.h"
#include "log/log_store.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

namespace {

constexpr int kActivityEdit = 125;

class SharedLogTest : public UiFixture {
 protected:
  // A main window started on a log named as the last log in the settings.
  std::unique_ptr<TMainWindow> StartOnLog(const std::string& path) {
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + path + "\n");
    return StartMainWindow();
  }

  // What another program does: its own memory of the log, one entry added.
  void AddElsewhere(const std::string& path, const TLogItem& entry) {
    const TLogOptions window = LogOptions;
    ASSERT_TRUE(OpenCurrentLog(path).Ok());
    const TStoreResult added = AppendLogEntry(entry);
    LogOptions = window;
    ASSERT_TRUE(added.Ok()) << added.Message();
  }

  std::vector<std::string> StoredActivities(const std::string& path) {
    TLogOptions log;
    EXPECT_TRUE(OpenLogFile(path, log).Ok());
    std::vector<std::string> texts;
    TLogReader reader(path, log.FirstEntryPos);
    for (std::uint32_t i = 0; i < log.EntryCount; ++i) {
      std::unique_ptr<TLogItem> item = reader.Read();
      texts.push_back(item ? item->Activity : "<unreadable>");
    }
    return texts;
  }
};

TEST_F(SharedLogTest, AnEntryAddedElsewhereStaysWhenTheWindowStoresOne) {
  const std::string path = CreateLog("work.kvo", "Website", "Ann");
  LogOptions = TLogOptions();
  auto window = StartOnLog(path);
  ASSERT_EQ(LogOptions.HaveFile, 1);
  Clock.Set(2, 3, 1995, 9, 0, 0);
  SendCommand(*window, IDM_START_STOP);

  AddElsewhere(path, MakeEntry(2, 3, 1995, 8, 0, 8, 30, "added by the tool"));

  Clock.Set(2, 3, 1995, 10, 0, 0);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(kActivityEdit, "timed in the window");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_TRUE(Boxes.Shown().empty());
  EXPECT_EQ(StoredActivities(path),
            (std::vector<std::string>{"added by the tool", "timed in the window"}));
  EXPECT_EQ(LogOptions.EntryCount, 2u) << "the window counts what the file holds";
}

TEST_F(SharedLogTest, TheWindowSaysItHoldsTheLogUntilItClosesIt) {
  const std::string path = CreateLog("work.kvo", "Website", "Ann");
  LogOptions = TLogOptions();
  EXPECT_FALSE(IsLogOpenInWindow(path));
  auto window = StartOnLog(path);
  EXPECT_TRUE(IsLogOpenInWindow(path));
  // Sorting replaces the file; the window holds the new one.
  SendCommand(*window, IDM_SORT);
  EXPECT_TRUE(IsLogOpenInWindow(path));
  // Another program's sort replaces it too, and the new file is unheld until
  // the window's next change of the log takes its presence there.
  const pid_t other = fork();
  if (other == 0) {
    // The child's copy of the window's hold closes without letting go of it:
    // the lock belongs to the open file, which the window still has.
    ReleaseLogPresence();
    _exit(SortLogEntries().Ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(IsLogOpenInWindow(path));
  Clock.Set(2, 3, 1995, 9, 0, 0);
  SendCommand(*window, IDM_START_STOP);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.Click(IDOK); });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_TRUE(IsLogOpenInWindow(path));
  SendCommand(*window, IDM_FILE_CLOSE);
  EXPECT_FALSE(IsLogOpenInWindow(path));
}

TEST_F(SharedLogTest, AFifoIsRefusedAtStartUpAndByOpenWithoutWaiting) {
  const std::string fifo = Dir.File("fifo.kvo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string refusal = "The file " + fifo + " cannot be opened (it is not a regular file).";
  auto window = StartOnLog(fifo);
  EXPECT_EQ(LogOptions.HaveFile, 0);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text, refusal);

  // The open dialog itself takes only files; whoever refuses, nothing waits.
  TFileDialogScript files;
  files.Answer(fifo);
  SendCommand(*window, IDM_FILE_OPEN);
  EXPECT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(LogOptions.HaveFile, 0);
}

}  // namespace
