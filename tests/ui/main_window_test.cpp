/*
 * Takes the main window through starting, stopping, cancelling and resuming an activity, and
 * checks its commands, help requests and button face. The state lives in the global LogOptions,
 * the settings file and the log on disk; StartOnNewLog sets up all three, and StoredEntries reads
 * the log back. Time comes from the fixture's Clock, so a test sets it before the step that reads
 * it. Dialog handlers and box answers have to be queued before the command or window start that
 * uses them, since both run to their end before control returns.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QtTest/QTest>
#include <filesystem>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/gui/button.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

namespace {

class MainWindowTest : public UiFixture {
 protected:
  // A log on disk, named as the last log in the settings, and a main window
  // started on it.
  std::unique_ptr<TMainWindow> StartOnNewLog() {
    CreateLog("work.kvo", "Website", "Ann");
    // CreateLog leaves the new log's name in LogOptions, which is where Path gets it; the window
    // itself finds the log through the settings file.
    Path = LogOptions.FileName;
    OpenLogAtStartUp();
    return StartMainWindow();
  }
  void OpenLogAtStartUp() {
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + Path + "\n");
  }
  std::vector<TLogItem> StoredEntries() {
    // OpenLog overwrites the LogOptions that a live window is using, so they are put back before
    // returning. Reading through a fresh open shows what is on disk and not what is in memory.
    TLogOptions saved = LogOptions;
    OpenLog(Path);
    std::vector<TLogItem> items;
    TLogReader reader(Path, LogOptions.FirstEntryPos);
    for (std::uint32_t i = 0; i < LogOptions.EntryCount; ++i) {
      auto item = reader.Read();
      if (!item)
        break;
      items.push_back(*item);
    }
    LogOptions = saved;
    return items;
  }
  // Starts an activity at 9 AM on 2 March 1995 on a new log and leaves the
  // program while it is timed.
  void StartAt9AndExit() {
    auto window = StartOnNewLog();
    Clock.Set(2, 3, 1995, 9, 0, 0);
    SendCommand(*window, IDM_START_STOP);
    // Leaving goes through CanClose before the window is destroyed. A failed ASSERT returns from
    // this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(window->CanClose());
    window.reset();
    // Cleared as for a new process: the next window has to recover the activity from the settings
    // and the log.
    LogOptions = TLogOptions();
  }
  std::string ButtonText(TMainWindow& window) {
    return window.ChildWithId(IDC_START_STOP_BUTTON)->GetCaption();
  }

  std::string Path;
};

TEST_F(MainWindowTest, WithoutALogTheButtonExplainsAndEnterDoesNothing) {
  auto window = StartMainWindow();
  EXPECT_EQ(window->GetCaption(), "Activity Log");
  EXPECT_EQ(ButtonText(*window), "Start Activity");

  // Enter and the button differ: without a log the key's command is disabled and nothing happens,
  // while the button's command still runs and explains.
  QTest::keyClick(window->GetClientHandle(), Qt::Key_Return);  // 2602 is unavailable
  EXPECT_TRUE(Boxes.Shown().empty());

  SendCommand(*window, IDC_START_STOP_BUTTON);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "You must have a project log file loaded to start activity logging");
  EXPECT_EQ(Boxes.Shown()[0].Caption, "Error");
  EXPECT_EQ(Boxes.Shown()[0].Type, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(LogOptions.Running, 0);
}

TEST_F(MainWindowTest, CommandEnablingFollowsTheState) {
  auto window = StartMainWindow();
  struct TState {
    int HaveFile, Running, ListOpen;
    std::uint32_t Entries;
  };
  // New, Open, Save As, Close, Export, Start/Stop, Enter New, Information, Sort, List / Edit.
  const unsigned ids[] = {IDM_FILE_NEW,    IDM_FILE_OPEN,  IDM_FILE_SAVE_AS, IDM_FILE_CLOSE,
                          IDM_FILE_EXPORT, IDM_START_STOP, IDM_ENTER_NEW,    IDM_INFORMATION,
                          IDM_SORT,        IDM_LIST_EDIT};
  // The letters follow the order of ids. In state {1, 1, 0, 3}, a log of three entries being
  // timed, nnnynyyyyy turns off New, Open, Save As and Export; an open list window also turns off
  // Close, Sort and List / Edit.
  const struct {
    TState Start;
    const char* Enabled;  // one letter per command above
  } cases[] = {
      {{0, 0, 0, 0}, "yynnnnnnnn"}, {{1, 0, 0, 0}, "yyyynyynny"}, {{1, 0, 0, 3}, "yyyyyyyyyy"},
      {{1, 1, 0, 3}, "nnnynyyyyy"}, {{1, 0, 1, 3}, "nnnnnyyynn"}, {{1, 1, 1, 3}, "nnnnnyyynn"},
  };
  for (const auto& c : cases) {
    LogOptions.HaveFile = c.Start.HaveFile;
    LogOptions.Running = c.Start.Running;
    LogOptions.ListWindowOpen = c.Start.ListOpen;
    LogOptions.EntryCount = c.Start.Entries;
    for (std::size_t i = 0; i < std::size(ids); ++i) {
      EXPECT_EQ(AskEnabler(*window, ids[i]).IsEnabled(), c.Enabled[i] == 'y')
          << "command " << ids[i] << " in state " << c.Enabled;
    }
  }
  LogOptions.Running = 0;
  EXPECT_EQ(AskEnabler(*window, IDM_START_STOP).GetText(), "Start Activity\tEnter");
  LogOptions.Running = 1;
  EXPECT_EQ(AskEnabler(*window, IDM_START_STOP).GetText(), "Stop Activity...\tEnter");
  for (unsigned always : {IDM_EXIT, IDM_HELP_CONTENTS, IDM_HELP_MENUS}) {
    EXPECT_TRUE(AskEnabler(*window, always).IsEnabled()) << always;
  }
  // Drops the invented state before the window goes, since it claims a running log that does not
  // exist.
  LogOptions = TLogOptions();
}

TEST_F(MainWindowTest, StartAndStopStoresOneEntryWithTheTypedText) {
  auto window = StartOnNewLog();
  EXPECT_EQ(window->GetCaption(), "Website");
  // Seconds are dropped, not rounded: 9:14:37 counts as 9:14 and 10:02:59 as 10:02, which leaves
  // 00:48. The stored times have zero seconds too.
  Clock.Set(2, 3, 1995, 9, 14, 37);
  SendCommand(*window, IDC_START_STOP_BUTTON);
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(ButtonText(*window), "Stop Activity");

  Clock.Set(2, 3, 1995, 10, 2, 59);
  TDialogScript script;
  std::vector<std::string> shown;
  script.Then([&](TDialogDriver& dialog) {
    for (int id : {119, 123, 130, 131, 124})
      shown.push_back(dialog.GetText(id));
    EXPECT_EQ(dialog.FocusedId(), IDC_STOPPED_ACTIVITY);
    dialog.Type(IDC_STOPPED_ACTIVITY, "Wrote tests");
    // Ctrl+Enter breaks the line and is stored as a carriage return and line feed; plain Enter
    // would end the dialog here.
    dialog.PressKey(VK_RETURN, /*control=*/true);
    dialog.Type(IDC_STOPPED_ACTIVITY, "and more");
    dialog.PressKey(VK_RETURN);  // Enter presses OK
  });
  QTest::keyClick(window->GetClientHandle(), Qt::Key_Return);  // the accelerator stops
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "02/03/1995", "09:14 AM", "10:02 AM", "00:48"}));

  EXPECT_EQ(LogOptions.Running, 0);
  EXPECT_EQ(ButtonText(*window), "Start Activity");
  const auto entries = StoredEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Activity, "Wrote tests\r\nand more");
  EXPECT_EQ(entries[0].StartTime, TLogTime::FromLocal(2, 3, 1995, 9, 14, 0));
  EXPECT_EQ(entries[0].StopTime, TLogTime::FromLocal(2, 3, 1995, 10, 2, 0));
}

TEST_F(MainWindowTest, CancelDropsTheActivityAndContinueKeepsTiming) {
  auto window = StartOnNewLog();
  const std::string before = ReadFileBytes(Path);
  SendCommand(*window, IDM_START_STOP);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.Click(IDCANCEL); });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(LogOptions.Running, 0);
  EXPECT_EQ(LogOptions.EntryCount, 0u);
  EXPECT_EQ(ReadFileBytes(Path), before);

  Clock.Set(2, 3, 1995, 13, 0, 0);
  SendCommand(*window, IDM_START_STOP);
  Clock.Set(2, 3, 1995, 13, 30, 0);
  std::vector<std::string> second;
  // Handlers are used one per dialog in this order: the first answers the stop at 13:30, the
  // second the stop at 14:00.
  script
      .Then([](TDialogDriver& dialog) {
        dialog.Type(IDC_STOPPED_ACTIVITY, "lost");
        dialog.Click(IDC_CONTINUE);
      })
      .Then([&](TDialogDriver& dialog) {
        for (int id : {119, 130, 131, IDC_STOPPED_ACTIVITY})
          second.push_back(dialog.GetText(id));
        dialog.Click(IDOK);
      });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(ButtonText(*window), "Stop Activity");
  Clock.Set(2, 3, 1995, 14, 0, 0);
  SendCommand(*window, IDM_START_STOP);
  // Continue keeps the start but not the typed text, so the second dialog is empty. The number is
  // still 1, since neither the cancelled activity nor the continued stop stored anything.
  EXPECT_EQ(second, (std::vector<std::string>{"1", "01:00 PM", "02:00 PM", ""}));
  ASSERT_EQ(StoredEntries().size(), 1u);
  EXPECT_EQ(StoredEntries()[0].Activity, "");
}

TEST_F(MainWindowTest, AnActivityPastMidnightStopsAt1159PM) {
  auto window = StartOnNewLog();
  // An entry stays within its starting day: 23:50 to 00:10 is cut at 23:59, so the duration is 9
  // minutes and not 20, and the date stays 2 March.
  Clock.Set(2, 3, 1995, 23, 50, 0);
  SendCommand(*window, IDM_START_STOP);
  Clock.Set(3, 3, 1995, 0, 10, 0);
  TDialogScript script;
  std::string stop, duration;
  script.Then([&](TDialogDriver& dialog) {
    stop = dialog.GetText(131);
    duration = dialog.GetText(124);
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "Too Long");
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "The activity has run over days, the log will be stopped at 11:59PM of the day it "
            "was started.");
  EXPECT_EQ(Boxes.Shown()[0].Type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(stop, "11:59 PM");
  EXPECT_EQ(duration, "00:09");
  ASSERT_EQ(StoredEntries().size(), 1u);
  EXPECT_EQ(StoredEntries()[0].Date, TLogDate::FromDayMonthYear(2, 3, 1995));
}

TEST_F(MainWindowTest, ExitWhileTimingResumesOnTheSameDay) {
  ASSERT_NO_FATAL_FAILURE(StartAt9AndExit());

  Clock.Set(2, 3, 1995, 17, 0, 0);
  auto window = StartMainWindow();
  EXPECT_EQ(window->GetCaption(), "Website");
  EXPECT_EQ(ButtonText(*window), "Stop Activity");
  EXPECT_EQ(LogOptions.Running, 1);
  TDialogScript script;
  std::string started;
  script.Then([&](TDialogDriver& dialog) {
    started = dialog.GetText(130);
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(started, "09:00 AM");
  ASSERT_EQ(StoredEntries().size(), 1u);
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(MainWindowTest, ExitWhileTimingAsksOnALaterDay) {
  // No drops the activity without a dialog, so DialogResult is 0 and unused. Yes opens the dialog
  // with the stop set to 11:59 PM, and OK or Cancel then decides whether an entry is stored.
  const struct {
    int Keep;          // the answer to the question
    int DialogResult;  // how the Activity Stopped dialog ends, when it runs
    std::size_t Stored;
  } cases[] = {{IDYES, IDOK, 1}, {IDYES, IDCANCEL, 0}, {IDNO, 0, 0}};
  for (const auto& c : cases) {
    LogOptions = TLogOptions();
    // Makes work.kvo anew, so Stored counts this case's entries only.
    ASSERT_NO_FATAL_FAILURE(StartAt9AndExit());

    Clock.Set(4, 3, 1995, 8, 0, 0);
    TMessageBoxRecorder boxes;
    boxes.Answer(c.Keep);
    TDialogScript script;
    std::string stop;
    // The question and the dialog both come up while the window starts, so everything is queued
    // before StartMainWindow. The duration in the second question runs from 9:00 to 23:59, that is
    // 14:59.
    script.Then([&](TDialogDriver& dialog) {
      stop = dialog.GetText(131);
      dialog.Click(c.DialogResult);
    });
    // Cancel drops the activity that ran until 11:59 PM only once confirmed.
    const bool discards = c.DialogResult == IDCANCEL;
    if (discards)
      boxes.Answer(IDYES);
    auto window = StartMainWindow();
    ASSERT_EQ(boxes.Shown().size(), discards ? 2u : 1u);
    if (discards) {
      EXPECT_EQ(boxes.Shown()[1].Text, "Discard the activity of 14:59?");
    }
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(boxes.Shown()[0].Caption, "Too Long");
    EXPECT_EQ(boxes.Shown()[0].Type, MB_ICONINFORMATION | MB_YESNO);
    EXPECT_EQ(LogOptions.Running, 0);
    EXPECT_EQ(ButtonText(*window), "Start Activity");
    EXPECT_EQ(script.Shown().size(), c.Keep == IDYES ? 1u : 0u);
    if (c.Keep == IDYES) {
      EXPECT_EQ(stop, "11:59 PM");
    }
    const auto entries = StoredEntries();
    ASSERT_EQ(entries.size(), c.Stored);
    if (c.Stored) {
      EXPECT_EQ(entries[0].Date, TLogDate::FromDayMonthYear(2, 3, 1995));
    }
    ASSERT_TRUE(window->CanClose());
  }
}

TEST_F(MainWindowTest, AStopTheLogDoesNotTakeGoesOnBeingTimed) {
  auto window = StartOnNewLog();
  SendCommand(*window, IDM_START_STOP);
  // A directory in the log's place makes writing fail even for a user whom file permissions would
  // not stop.
  std::filesystem::remove(Path);
  std::filesystem::create_directory(Path);  // every write fails now
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, "kept");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_NE(Boxes.Shown()[0].Text.find(Path), std::string::npos);
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(LogOptions.EntryCount, 0u);
  EXPECT_EQ(ButtonText(*window), "Stop Activity");
  // After a failed write the typed text stays with the running activity, unlike after Continue,
  // which drops it.
  EXPECT_EQ(window->GetCurrentActivity().Activity, "kept");

  // Leaving now asks before the activity is lost.
  Boxes.Answer(IDNO);
  EXPECT_FALSE(window->CanClose());
  Boxes.Answer(IDYES);
  EXPECT_TRUE(window->CanClose());
}

TEST_F(MainWindowTest, HelpItemsOpenTheirTopics) {
  auto window = StartMainWindow();
  const struct {
    unsigned Id;
    unsigned Command;
    unsigned long Data;
  } cases[] = {{IDM_HELP_CONTENTS, HELP_INDEX, 0},
               {IDM_HELP_HOW_TOS, HELP_CONTEXT, 1013},
               {IDM_HELP_WINDOWS, HELP_CONTEXT, 1011},
               {IDM_HELP_DIALOG_BOXES, HELP_CONTEXT, 1012},
               {IDM_HELP_MENUS, HELP_CONTEXT, 1014}};
  for (const auto& c : cases) {
    SendCommand(*window, c.Id);
    const auto request = LastHelpRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Command, c.Command) << c.Id;
    EXPECT_EQ(request->Data, c.Data) << c.Id;
    EXPECT_EQ(request->HelpFile, Dir.File("KESTRAVO.HLP"));
  }
  // The last request in the loop was HELP_CONTEXT, so HELP_INDEX here can only come from F1.
  QTest::keyClick(window->GetClientHandle(), Qt::Key_F1);
  EXPECT_EQ(LastHelpRequest()->Command, HELP_INDEX);
}

// The button's painted pixels. The caption stays Stop Activity while the face changes, so the text
// alone cannot show a repaint.
QImage FaceImage(TMainWindow& window) {
  return window.ChildWithId(IDC_START_STOP_BUTTON)->GetHandle()->grab().toImage();
}

// The interval in milliseconds of timer 1, which updates the face, or 0 when it is not set.
unsigned FaceTimer(TMainWindow& window) {
  unsigned interval = 0;
  return window.HasTimer(1, &interval) ? interval : 0;
}

TEST_F(MainWindowTest, TheRunningFaceShowsTheStartAndTheTimeSoFarEveryMinute) {
  auto window = StartOnNewLog();
  Clock.Set(2, 3, 1995, 9, 0, 30);
  EXPECT_EQ(window->RunningNote(), "");
  EXPECT_EQ(FaceTimer(*window), 0u);

  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(window->RunningNote(), "since 09:00 AM - 0:00");
  // The timer is set for what is left of the clock's minute: 60 - 30 = 30 seconds here, and 60 -
  // 10 = 50 seconds after the tick at 10:23:10.
  EXPECT_EQ(FaceTimer(*window), 30000u);  // at the next whole minute
  const QImage started = FaceImage(*window);

  Clock.Set(2, 3, 1995, 10, 23, 10);
  // Sent by hand, so the test need not wait for the timer. The time so far runs from 9:00 without
  // its 30 seconds: 10:23:10 shows 1:23, where counting from 9:00:30 would give 1:22.
  window->HandleMessage(WM_TIMER, 1);
  EXPECT_EQ(window->RunningNote(), "since 09:00 AM - 1:23");
  EXPECT_EQ(FaceTimer(*window), 50000u);
  EXPECT_NE(FaceImage(*window), started);
  EXPECT_EQ(ButtonText(*window), "Stop Activity");

  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, "Design");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(LogOptions.Running, 0);
  EXPECT_EQ(window->RunningNote(), "");
  EXPECT_EQ(FaceTimer(*window), 0u);
}

TEST_F(MainWindowTest, AResumedActivitySaysSoThenShowsItsTime) {
  ASSERT_NO_FATAL_FAILURE(StartAt9AndExit());
  Clock.Set(2, 3, 1995, 17, 0, 20);
  auto window = StartMainWindow();
  EXPECT_EQ(window->RunningNote(), "Timing since 09:00 AM, resumed");
  EXPECT_EQ(ButtonText(*window), "Stop Activity");
  EXPECT_EQ(FaceTimer(*window), 40000u);

  // The first minute's tick comes before the note has shown for a minute.
  Clock.Set(2, 3, 1995, 17, 1, 0);
  window->HandleMessage(WM_TIMER, 1);
  EXPECT_EQ(window->RunningNote(), "Timing since 09:00 AM, resumed");
  // 17:01:00 was 40 seconds after the window started and too early; 17:02:00 is 100 seconds after
  // it, so the note changes to the time since 9:00, which is 8:02.
  Clock.Set(2, 3, 1995, 17, 2, 0);
  window->HandleMessage(WM_TIMER, 1);
  EXPECT_EQ(window->RunningNote(), "since 09:00 AM - 8:02");
}

TEST_F(MainWindowTest, AnActivityParkedOnAnEarlierDayIsNotSaidToResume) {
  ASSERT_NO_FATAL_FAILURE(StartAt9AndExit());
  Clock.Set(3, 3, 1995, 8, 0, 0);
  // Queued first because the question comes during the start. No ends the timing, so neither the
  // resumed note nor its timer may appear.
  Boxes.Answer(IDNO);
  auto window = StartMainWindow();
  EXPECT_EQ(LogOptions.Running, 0);
  EXPECT_EQ(window->RunningNote(), "");
  EXPECT_EQ(FaceTimer(*window), 0u);
}

TEST_F(MainWindowTest, TheNewEntryMessageIsAnsweredWithZero) {
  auto window = StartMainWindow();
  // RegisterWindowMessage returns the same id for the same string, so the test reaches the
  // window's message by its name alone.
  EXPECT_EQ(SendMessage(window.get(), RegisterWindowMessage("WM_NEWENTRY"), 0, 0), 0);
}

}  // namespace
