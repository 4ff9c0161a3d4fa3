// Started Earlier, and an activity timed by the window and the tool in turn
// through the log's running state.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_cli.h"
#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/dialog_typing.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

namespace {

// Each test begins with a log of one entry, 08:00 to 09:00 on 2 March 1995, with nothing being
// timed. The window learns of the log from the settings file alone, the tool from the path in its
// arguments.
class StartEarlierTest : public UiFixture {
 protected:
  void SetUp() override {
    Path = CreateLog("work.kvo", "Website", "Ann");
    AppendEntries({MakeEntry(2, 3, 1995, 8, 0, 9, 0, "first")});
    // An empty item is saved as the running state, so the log starts with no activity under way.
    // This and the append take no path and work on the open log, so both come before LogOptions is
    // reset.
    ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + Path + "\n");
    // Forgets the log in memory; a window started now has to open it from LastFile.
    LogOptions = TLogOptions();
  }

  // Runs the tool as a terminal would; the window's state is kept aside.
  int Tool(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    // RunCli runs in this process and shares the global LogOptions with the window, so the
    // window's copy is put back afterwards.
    const TLogOptions windowState = LogOptions;
    // The log's path goes in right after the command: {"stop", "done"} becomes {"stop", Path,
    // "done"}. The arguments must therefore hold at least the command.
    args.insert(args.begin() + 1, Path);
    std::ostringstream o, e;
    const int code = cli::RunCli(args, o, e);
    if (out)
      *out = o.str();
    if (err)
      *err = e.str();
    else
      EXPECT_EQ(e.str(), "");
    LogOptions = windowState;
    return code;
  }

  // Gives the whole output of the list command as a single string, so the expected vector has one
  // element with a line for each entry. It also leaves LogOptions reset, undoing what Tool had put
  // back.
  std::vector<std::string> StoredLines() {
    std::string out;
    Tool({"list"}, &out);
    LogOptions = TLogOptions();
    return {out};
  }

  static TDialogScript::TAction TypeTime(std::string time) {
    // The time is captured by value because the action runs later, when the command opens the
    // dialog.
    return [time](TDialogDriver& dialog) {
      Retype(dialog, IDC_START_EARLIER_TIME, time);
      dialog.Click(IDOK);
    };
  }

  std::string Path;
};

// At noon, 12:30 PM is refused with a message and 10:30 am is then taken; the lower-case "am" is
// accepted and comes back as "AM". Once the activity runs, the command is disabled.
TEST_F(StartEarlierTest, StartsFromATimeOfTodayNotLaterThanNow) {
  auto window = StartMainWindow();
  TDialogScript script;
  std::string proposed;
  script.Then([&](TDialogDriver& dialog) {
    proposed = dialog.GetText(IDC_START_EARLIER_TIME);
    Retype(dialog, IDC_START_EARLIER_TIME, "12:30 PM");  // later than now
    dialog.Click(IDOK);
  });
  script.Then(TypeTime("10:30 am"));
  SendCommand(*window, IDM_START_EARLIER);
  EXPECT_EQ(proposed, "12:00 PM");
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text, "The start time must not be later than now, please re-enter!");
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(TLogItem::TimeText(window->GetCurrentActivity().StartTime), "10:30 AM");
  EXPECT_EQ(window->GetCurrentActivity().Date, TLogDate::FromDayMonthYear(2, 3, 1995));
  EXPECT_EQ(AskEnabler(*window, IDM_START_EARLIER).IsEnabled(), false);
}

// Both times lie before the 09:00 stop of the stored entry, so each raises the question. No at
// 08:30 leads to another try, and Yes at 08:45 starts the activity.
TEST_F(StartEarlierTest, BeforeTheLastStopOfTodayOnlyWhenConfirmed) {
  auto window = StartMainWindow();
  Boxes.Answer(IDNO);
  Boxes.Answer(IDYES);
  TDialogScript script;
  script.Then(TypeTime("08:30 AM"));
  script.Then(TypeTime("08:45 AM"));
  SendCommand(*window, IDM_START_EARLIER);
  ASSERT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "The entry stored last for today stops at 09:00 AM, after 08:30 AM. Start the "
            "activity at 08:30 AM anyway?");
  EXPECT_EQ(Boxes.Shown()[1].Caption, "Started Earlier");
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(TLogItem::TimeText(window->GetCurrentActivity().StartTime), "08:45 AM");
}

TEST_F(StartEarlierTest, CancelStartsNothing) {
  auto window = StartMainWindow();
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.End(IDCANCEL); });
  SendCommand(*window, IDM_START_EARLIER);
  EXPECT_EQ(LogOptions.Running, 0);
}

// One log passes between tool and window twice: started by the tool at 10:15 and stopped in the
// window at 11:00, then started in the window at 11:30 and stopped by the tool at 11:45. Resetting
// LogOptions at each handover leaves the log file as the carrier of the start time.
TEST_F(StartEarlierTest, TheWindowResumesWhatTheTerminalStartedAndTheReverse) {
  Clock.Set(2, 3, 1995, 10, 15, 0);
  ASSERT_EQ(Tool({"start"}), 0);
  LogOptions = TLogOptions();

  Clock.Set(2, 3, 1995, 11, 0, 0);
  auto window = StartMainWindow();
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(window->ChildWithId(IDC_START_STOP_BUTTON)->GetCaption(), "Stop Activity");
  TDialogScript script;
  std::string started;
  script.Then([&](TDialogDriver& dialog) {
    started = dialog.GetText(IDC_STOPPED_START);
    Retype(dialog, IDC_STOPPED_ACTIVITY, "from the terminal");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(started, "10:15 AM");

  // Started in the window, which is then left while timing; stopped in the
  // terminal.
  Clock.Set(2, 3, 1995, 11, 30, 0);
  SendCommand(*window, IDM_START_STOP);
  // The window may close while an activity is being timed, without stopping it.
  ASSERT_TRUE(window->CanClose());
  window.reset();
  ReleaseLogPresence();  // as the end of the program does
  LogOptions = TLogOptions();
  Clock.Set(2, 3, 1995, 11, 45, 0);
  ASSERT_EQ(Tool({"stop", "from the window"}), 0);

  EXPECT_EQ(StoredLines(),
            std::vector<std::string>{"02/03/1995 | 08:00 AM | 09:00 AM | first\n"
                                     "02/03/1995 | 10:15 AM | 11:00 AM | from the terminal\n"
                                     "02/03/1995 | 11:30 AM | 11:45 AM | from the window\n"});
}

TEST_F(StartEarlierTest, TheToolLeavesALogOpenInTheWindowAlone) {
  auto window = StartMainWindow();
  SendCommand(*window, IDM_START_STOP);
  const std::string before = ReadFileBytes(Path);
  for (const char* command : {"start", "stop", "cancel", "toggle"}) {
    std::string err;
    EXPECT_EQ(Tool({command}, nullptr, &err), 1) << command;
    EXPECT_EQ(err, "kestravo-log: The log " + Path +
                       " is open in the Kestravo window; time it there, or close it there "
                       "first.\n");
  }
  // Tool restores LogOptions after each call, so it is the unchanged file that shows that no
  // command touched the log.
  EXPECT_EQ(ReadFileBytes(Path), before);
  EXPECT_EQ(LogOptions.Running, 1);

  // Once the window has closed the log, the tool stops what it parked.
  SendCommand(*window, IDM_FILE_CLOSE);
  std::string out;
  // The clock has not moved since the start, hence 12:00 PM to 12:00 PM and a length of 00:00. It
  // is entry 2 because SetUp stored the first.
  EXPECT_EQ(Tool({"stop", "done"}, &out), 0);
  EXPECT_EQ(out, "Stored entry 2: 02/03/1995 12:00 PM to 12:00 PM (00:00) done\n");
}

}  // namespace
