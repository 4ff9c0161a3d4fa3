/*
 * Sends New, Open, Close and Save As to a real main window and checks the caption, the global
 * LogOptions and the bytes on disk. The dialogs run inside the command, so their answers have to
 * be queued before SendCommand; RunNew and RunOpen do that and then keep the file dialog's last
 * request for the test to inspect. LogOptions describes one log at a time, so a value needed from
 * one log must be copied before another is opened. The last test runs the New dialog directly,
 * without the menu command.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_globals.h"
#include "log/log_options.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/new_dialog.h"

namespace {

class LogFileCommandsTest : public UiFixture {
 protected:
  // Runs New with the two names and the file dialog's answer (empty: Cancel).
  void RunNew(TMainWindow& window, const std::string& name, const std::string& owner,
              const std::string& answer) {
    TDialogScript dialogs;
    dialogs.Then([&](TDialogDriver& dialog) {
      dialog.Type(IDC_PROJECT_NAME, name);
      dialog.Type(IDC_PROJECT_OWNER, owner);
      dialog.Click(IDOK);
    });
    TFileDialogScript files;
    if (answer.empty()) {
      files.Cancel();
    } else {
      files.Answer(answer);
    }
    SendCommand(window, IDM_FILE_NEW);
    // New can end before a file dialog is shown; back() on an empty list is undefined, and
    // LastRequest then keeps its earlier value.
    if (!files.Shown().empty()) {
      LastRequest = files.Shown().back();
    }
  }
  void RunOpen(TMainWindow& window, const std::string& answer) {
    TFileDialogScript files;
    files.Answer(answer);
    SendCommand(window, IDM_FILE_OPEN);
    if (!files.Shown().empty()) {
      LastRequest = files.Shown().back();
    }
  }

  TFileDialogScript::TRequest LastRequest;
};

TEST_F(LogFileCommandsTest, NewCreatesTheLogAndNamesTheWindow) {
  auto window = StartMainWindow();
  const std::string path = Dir.File("abc.kvo");
  RunNew(*window, "Abc", "Jo", path);
  EXPECT_TRUE(LastRequest.Save);
  EXPECT_EQ(LastRequest.Filter, "Activity Log Files (*.kvo)|*.kvo|");
  EXPECT_EQ(LastRequest.DefExt, "kvo");
  EXPECT_TRUE(LastRequest.Flags & OFN_PATHMUSTEXIST);
  EXPECT_TRUE(LastRequest.Flags & OFN_HIDEREADONLY);
  EXPECT_EQ(window->GetCaption(), "Abc");
  EXPECT_EQ(LogOptions.HaveFile, 1);
  EXPECT_EQ(LogOptions.FileName, path);
  // The header is 59 bytes plus the two names without padding: 59 + 3 for Abc + 2 for Jo = 64. A
  // new log holds nothing else, so the first entry's position equals the file size.
  EXPECT_EQ(ReadFileBytes(path).size(), 64u);
  EXPECT_EQ(LogOptions.FirstEntryPos, 64u);
}

// Empty names are accepted and stay empty; the caption does not fall back to the Activity Log
// shown without a file. 59 bytes is therefore the header's size with no name text in it.
TEST_F(LogFileCommandsTest, NewWithEmptyNamesMakesALogWithAnEmptyCaption) {
  auto window = StartMainWindow();
  RunNew(*window, "", "", Dir.File("empty.kvo"));
  EXPECT_EQ(LogOptions.HaveFile, 1);
  EXPECT_EQ(window->GetCaption(), "");
  EXPECT_EQ(ReadFileBytes(Dir.File("empty.kvo")).size(), 59u);
}

TEST_F(LogFileCommandsTest, NewClosesTheOpenLogFirst) {
  auto window = StartMainWindow();
  const std::string first = Dir.File("first.kvo");
  RunNew(*window, "First", "Jo", first);
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "done")});
  const std::uint32_t end = LogOptions.RunningEntryPos;

  RunNew(*window, "Second", "Jo", Dir.File("second.kvo"));
  EXPECT_EQ(window->GetCaption(), "Second");
  // The first log's header now records its end of entries.
  OpenLog(first);
  // OpenLog has filled LogOptions from the first file again, so the count and RunningFlagPos below
  // are that log's. The position is compared as the raw bytes of end, which ties the check to the
  // machine's byte order.
  EXPECT_EQ(LogOptions.EntryCount, 1u);
  EXPECT_EQ(ReadFileBytes(first).substr(LogOptions.RunningFlagPos + 4, 4),
            std::string(reinterpret_cast<const char*>(&end), 4));
}

TEST_F(LogFileCommandsTest, CancelledFileDialogInNewLeavesNoLogOpen) {
  auto window = StartMainWindow();
  RunNew(*window, "First", "Jo", Dir.File("first.kvo"));
  RunNew(*window, "Second", "Jo", "");
  // The open log is already closed when the file dialog is cancelled, and Cancel does not bring
  // First back: no log is open and the caption is the default one.
  EXPECT_EQ(LogOptions.HaveFile, 0);
  EXPECT_EQ(window->GetCaption(), "Activity Log");
  EXPECT_FALSE(std::filesystem::exists(Dir.File("second.kvo")));
}

TEST_F(LogFileCommandsTest, NewAsksBeforeReplacingAFile) {
  auto window = StartMainWindow();
  const std::string existing = Dir.File("keep.kvo");
  WriteFileBytes(existing, "precious");
  {
    Boxes.Answer(IDNO);  // keep it: the file dialog comes back
    TDialogScript dialogs;
    dialogs.Then([](TDialogDriver& dialog) { dialog.Click(IDOK); });
    TFileDialogScript files;
    // The first answer names the existing file and raises the question; No goes back only as far
    // as the file dialog, which then takes the second answer.
    files.Answer(existing).Answer(Dir.File("other.kvo"));
    SendCommand(*window, IDM_FILE_NEW);
    EXPECT_EQ(files.Shown().size(), 2u);
  }
  EXPECT_EQ(ReadFileBytes(existing), "precious");
  EXPECT_EQ(LogOptions.FileName, Dir.File("other.kvo"));
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "The file " + existing + " already exists. Do you want to replace it?");

  // Yes to the same question overwrites the file. The size 59 + 8 = 67 shows that the 8 old bytes
  // were replaced and not kept, which would give 75.
  Boxes.Answer(IDYES);
  RunNew(*window, "Replaced", "", existing);
  EXPECT_EQ(ReadFileBytes(existing).size(), 59u + 8u);  // a header with an 8-byte name
  EXPECT_EQ(window->GetCaption(), "Replaced");
}

TEST_F(LogFileCommandsTest, OpenRefusesAFileThatIsNotALogAndKeepsTheOpenOne) {
  auto window = StartMainWindow();
  const std::string log = Dir.File("log.kvo");
  RunNew(*window, "Kept", "Jo", log);
  const std::string text = Dir.File("notes.txt");
  WriteFileBytes(text, "just some notes\n");
  RunOpen(*window, text);
  EXPECT_FALSE(LastRequest.Save);
  EXPECT_TRUE(LastRequest.Flags & OFN_FILEMUSTEXIST);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_NE(Boxes.Shown()[0].Text.find(text), std::string::npos);
  EXPECT_EQ(LogOptions.FileName, log);
  EXPECT_EQ(window->GetCaption(), "Kept");

  // A log whose header is cut short passes the identification check only.
  const std::string cut = Dir.File("cut.kvo");
  // The header of log is 59 + 4 + 2 = 65 bytes for Kept and Jo, so 30 bytes end inside it.
  WriteFileBytes(cut, ReadFileBytes(log).substr(0, 30));
  RunOpen(*window, cut);
  ASSERT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(Boxes.Shown()[1].Caption, "File Error");
  EXPECT_EQ(LogOptions.FileName, log);
  EXPECT_EQ(LogOptions.HaveFile, 1);
}

TEST_F(LogFileCommandsTest, ALogNamedOnTheCommandLineIsOpenedAsOpenDoes) {
  const std::string log = CreateLog("named.kvo", "Named", "Jo");
  const std::string text = Dir.File("notes.txt");
  WriteFileBytes(text, "just some notes\n");
  const std::string last = CreateLog("last.kvo", "Last", "Jo");
  // A refused name falls back to the log in the settings. With last in the settings and text
  // named, one box reports text and the window opens as Last; with no last log it opens with the
  // caption Activity Log. gone.kvo is never created, so a missing file is refused in the same way.
  const struct {
    std::string LastFile;  // in the settings; empty for none
    std::string Named;
    std::string Caption;
    std::string FileName;
    const char* BoxCaption;  // nullptr: no box
  } cases[] = {
      {"", log, "Named", log, nullptr},
      {last, log, "Named", log, nullptr},
      {"", text, "Activity Log", "", "File Error"},
      {last, text, "Last", last, "File Error"},
      {"", Dir.File("gone.kvo"), "Activity Log", "", "File Error"},
  };
  for (const auto& c : cases) {
    // Each case stands for a fresh start of the program, so the global state and the settings file
    // are both set anew before the window starts; otherwise the previous case's log would still be
    // open or named.
    LogOptions = TLogOptions();
    WriteFileBytes(
        Dir.File("KESTRAVO.INI"),
        c.LastFile.empty() ? "" : "[Activity Logger]\nHaveFile=1\nLastFile=" + c.LastFile + "\n");
    CommandLineLog = c.Named;
    TMessageBoxRecorder boxes;
    auto window = StartMainWindow();
    EXPECT_EQ(window->GetCaption(), c.Caption) << c.Named;
    EXPECT_EQ(LogOptions.HaveFile, c.FileName.empty() ? 0 : 1) << c.Named;
    if (!c.FileName.empty()) {
      EXPECT_EQ(LogOptions.FileName, c.FileName) << c.Named;
    }
    if (c.BoxCaption) {
      ASSERT_EQ(boxes.Shown().size(), 1u) << c.Named;
      EXPECT_EQ(boxes.Shown()[0].Caption, c.BoxCaption);
      EXPECT_NE(boxes.Shown()[0].Text.find(c.Named), std::string::npos);
    } else {
      EXPECT_TRUE(boxes.Shown().empty()) << c.Named;
    }
    ASSERT_TRUE(window->CanClose());
  }
  EXPECT_EQ(ReadFileBytes(text), "just some notes\n");
}

TEST_F(LogFileCommandsTest, CloseWhileTimingThenOpenGoesOnTiming) {
  auto window = StartMainWindow();
  const std::string log = Dir.File("log.kvo");
  RunNew(*window, "Timed", "Jo", log);
  Clock.Set(2, 3, 1995, 9, 30, 0);
  SendCommand(*window, IDM_START_STOP);
  // Close stays available while an activity is timed. It ends the timing only in memory: Running
  // becomes 0, but the log keeps the start for the next Open.
  EXPECT_TRUE(AskEnabler(*window, IDM_FILE_CLOSE).IsEnabled());
  SendCommand(*window, IDM_FILE_CLOSE);
  EXPECT_EQ(window->GetCaption(), "Activity Log");
  EXPECT_EQ(LogOptions.HaveFile, 0);
  EXPECT_EQ(LogOptions.Running, 0);
  // The settings go on naming the closed log with HaveFile=1, although LogOptions.HaveFile is 0 by
  // now.
  EXPECT_NE(SettingsText().find("LastFile=" + log), std::string::npos);
  EXPECT_NE(SettingsText().find("HaveFile=1"), std::string::npos);

  // A later time on the same day: the start must come from the log as 9:30 and not from the clock
  // as 11:00.
  Clock.Set(2, 3, 1995, 11, 0, 0);
  RunOpen(*window, log);
  EXPECT_EQ(window->GetCaption(), "Timed");
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(window->ChildWithId(IDC_START_STOP_BUTTON)->GetCaption(), "Stop Activity");
  EXPECT_EQ(window->GetCurrentActivity().StartTime, TLogTime::FromLocal(2, 3, 1995, 9, 30, 0));
}

TEST_F(LogFileCommandsTest, OpeningTheOpenLogLoadsItAgain) {
  auto window = StartMainWindow();
  const std::string log = Dir.File("log.kvo");
  RunNew(*window, "Same", "Jo", log);
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "one")});
  const std::uint32_t end = LogOptions.RunningEntryPos;
  RunOpen(*window, log);
  EXPECT_EQ(LogOptions.EntryCount, 1u);
  EXPECT_EQ(LogOptions.RunningEntryPos, end);
  EXPECT_EQ(window->GetCaption(), "Same");
}

TEST_F(LogFileCommandsTest, SaveAsContinuesInAByteForByteCopy) {
  auto window = StartMainWindow();
  const std::string log = Dir.File("old.kvo");
  RunNew(*window, "Copied", "Jo", log);
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "one")});
  const std::string copy = Dir.File("New Name.kvo");
  {
    TFileDialogScript files;
    files.Answer(copy);
    SendCommand(*window, IDM_FILE_SAVE_AS);
  }
  // The name keeps its case: on this file system another case is another file.
  EXPECT_EQ(LogOptions.FileName, copy);
  // Compared before the next entry is added; that entry goes to one file only, which is what makes
  // the two differ afterwards.
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(log));
  EXPECT_EQ(window->GetCaption(), "Copied");
  AppendEntries({MakeEntry(2, 3, 1995, 11, 0, 12, 0, "two")});
  EXPECT_NE(ReadFileBytes(copy), ReadFileBytes(log));
}

}  // namespace

namespace {

class NewDialogTest : public UiFixture {};

TEST_F(NewDialogTest, HelpKeepsTheTextsAndCancelKeepsTheRecordEmpty) {
  auto owner = StartMainWindow();
  NewLogTransfer names{};
  TDialogScript script;
  std::string kept;
  bool open = false;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Type(IDC_PROJECT_NAME, std::string(60, 'n'));  // one more than fits is refused
    dialog.Click(IDC_NEW_LOG_HELP_BUTTON);
    // Read inside the handler: Help must leave the dialog running with its text, and GetText has
    // to come before Cancel ends it.
    open = dialog.IsRunning();
    kept = dialog.GetText(IDC_PROJECT_NAME);
    dialog.Click(IDCANCEL);
  });
  EXPECT_EQ(TNewDialog(owner.get(), names).Execute(), IDCANCEL);
  EXPECT_TRUE(open);
  EXPECT_EQ(kept, std::string(49, 'n'));
  EXPECT_EQ(LastHelpContext(), 1001u);
  EXPECT_STREQ(names.ProjectName, "");
  EXPECT_STREQ(names.ProjectOwner, "");
}

}  // namespace
