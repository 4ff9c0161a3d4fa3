// How the list window closes and what it saves, and what it does with a log
// it cannot read or write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>

#include <cstring>
#include <filesystem>
#include <functional>

#include "app/program_globals.h"
#include "app/settings.h"
#include "log/log_store.h"
#include "platform/testing/dialog_driver.h"
#include "tests/support/file_fault_driver.h"
#include "tests/ui/list_window_fixture.h"

namespace {

// Adds ways to read what was really saved, in the settings and in the file's header, so the tests
// can compare it with the window and with LogOptions in memory.
class ListWindowLifecycleTest : public ListWindowFixture {
 protected:
  // The entries are stored in date order, so line, entry and place in the file have the same
  // number.
  void StartOnThree() {
    StartOn({MakeEntry(1, 3, 1995, 9, 0, 10, 0, "a"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "b"),
             MakeEntry(3, 3, 1995, 9, 0, 10, 0, "c")});
  }
  TRect SavedRect() {
    const int x = ReadSetting(settings::ListWindowXPos);
    const int y = ReadSetting(settings::ListWindowYPos);
    return TRect(TPoint(x, y), TSize(ReadSetting(settings::ListWindowWPos),
                                     ReadSetting(settings::ListWindowHPos)));
  }
  // The list options as the file's header has them.
  TLogOptions StoredHeader() {
    // OpenLog loads the header into the global LogOptions, which the open window is using, so its
    // content is put aside and restored.
    const TLogOptions saved = LogOptions;
    OpenLog(Path);
    const TLogOptions stored = LogOptions;
    LogOptions = saved;
    return stored;
  }
};

TEST_F(ListWindowLifecycleTest, TheCloseCommandAndTheCloseBoxSavePositionAndOptions) {
  StartOnThree();
  {
    // Without settings, the window system chooses.
    const TListWindow unsaved(nullptr);
    // This must come before the first close below, which saves a place.
    EXPECT_EQ(unsaved.Attr.X, CW_USEDEFAULT);
    EXPECT_EQ(unsaved.Attr.H, CW_USEDEFAULT);
  }
  const std::function<void(TListWindow&)> ways[] = {
      [](TListWindow& window) { SendCommand(window, IDM_EXIT); },
      [](TListWindow& window) { window.GetHandle()->close(); },
  };
  // Moves on by 100 each round, so the second close cannot pass on the position the first one
  // saved.
  int x = 30;
  for (const auto& close : ways) {
    TListWindow& window = OpenList();
    window.MoveWindow(x, 40, 500, 300);
    const TRect rect = window.GetWindowRect();
    // Flips the option in each round, so a header left over from the close before would not match.
    SendCommand(window, IDM_SHOW_DURATION);
    close(window);
    // The window is not to be used after this; its rectangle was read beforehand for that reason.
    DeleteClosedWindows();
    EXPECT_EQ(LogOptions.ListWindowOpen, 0);
    EXPECT_EQ(SavedRect(), rect);
    EXPECT_EQ(StoredHeader().ShowDuration, LogOptions.ShowDuration);
    EXPECT_TRUE(Boxes.Shown().empty());
    x += 100;
  }
  // The main window offers the command again once its list window is gone.
  EXPECT_TRUE(AskEnabler(*Main, IDM_LIST_EDIT).IsEnabled());
  // The next opening takes the saved place.
  const TRect saved = SavedRect();
  EXPECT_EQ(OpenList().GetWindowRect(), saved);
}

// With no saved place the window opens beside the main window, and Alt+F6
// goes from one to the other.
TEST_F(ListWindowLifecycleTest, TheMainWindowStaysInViewAndInReach) {
  StartOnThree();
  TListWindow& window = OpenList();
  // Frame geometry counts title bars and borders, so these must not overlap or leave the screen
  // either.
  const QRect main = Main->GetHandle()->frameGeometry();
  const QRect list = window.GetHandle()->frameGeometry();
  EXPECT_FALSE(list.intersects(main));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(list))
      << list.x() << "," << list.y() << " " << list.width() << "x" << list.height() << " main "
      << main.x() << "," << main.y() << " " << main.width() << "x" << main.height();
  EXPECT_GE(list.width(), 360);
  QApplication::setActiveWindow(window.GetHandle());
  QTest::keyClick(window.GetList().GetHandle(), Qt::Key_F6, Qt::AltModifier);
  // Activation arrives as an event, so the test waits up to a second for it.
  EXPECT_TRUE(QTest::qWaitForWindowActive(Main->GetHandle(), 1000));
  QTest::keyClick(Main->GetClientHandle(), Qt::Key_F6, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.GetHandle(), 1000));
}

TEST_F(ListWindowLifecycleTest, LeavingTheProgramSavesNeitherPositionNorLaterOptions) {
  StartOnThree();
  TListWindow& window = OpenList();
  LogOptions.DeleteConfirm = 0;
  window.GetList().SetSelIndex(0);
  SendCommand(window, IDM_DELETE_SELECTION);  // writes the options of now
  // Changed after the last write, so the header still has 1 when it is read below, while the
  // change to DeleteConfirm went out with the deletion.
  SendCommand(window, IDM_SHOW_HEADERS);
  // Gives the window a place that a normal close would save, so its absence from the settings
  // means something.
  window.MoveWindow(30, 40, 500, 300);
  ASSERT_TRUE(Main->CanClose());
  // Destroys the main window while the list window is still open; the reference to the list window
  // must not be used after this.
  Main.reset();
  EXPECT_EQ(LogOptions.ListWindowOpen, 0);
  EXPECT_EQ(SettingsText().find("List Window"), std::string::npos);
  const TLogOptions stored = StoredHeader();
  EXPECT_EQ(stored.DeleteConfirm, 0);
  EXPECT_EQ(stored.ShowHeaders, 1);
  EXPECT_EQ(stored.EntryCount, 2u);
}

TEST_F(ListWindowLifecycleTest, AMinimisedWindowSavesItsRectangleForTheNextOpening) {
  StartOnThree();
  TListWindow& window = OpenList();
  window.MoveWindow(60, 70, 480, 320);
  window.ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(window.IsIconic());
  // Taken while the window is minimised, as this is the rectangle the close must save and the next
  // opening must use.
  const TRect minimised = window.GetWindowRect();
  window.GetHandle()->close();
  DeleteClosedWindows();
  EXPECT_EQ(SavedRect(), minimised);
  TListWindow& again = OpenList();
  EXPECT_EQ(again.GetWindowRect(), minimised);
  // The rectangle is carried over but the minimised state is not.
  EXPECT_FALSE(again.IsIconic());
}

TEST_F(ListWindowLifecycleTest, ADamagedLogShowsWhatCanBeReadAndIsNotChangedUnlessRepaired) {
  StartOnThree();
  // The second record's tag: each record here is 29 bytes and one of text.
  std::string bytes = ReadFileBytes(Path);
  // The first record fills offsets 0 to 29 after the header, so offset 30 is the first byte of the
  // second.
  bytes[LogOptions.FirstEntryPos + 30] = 7;
  WriteFileBytes(Path, bytes);

  // No is the default answer.
  TListWindow& window = OpenList();
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  // The second button, No, is the default. No answer is queued here, and the test goes on as after
  // No.
  EXPECT_EQ(Boxes.Shown()[0].Type, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2);
  EXPECT_NE(Boxes.Shown()[0].Text.find("entry 2 of 3 cannot be read"), std::string::npos)
      << Boxes.Shown()[0].Text;
  EXPECT_NE(Boxes.Shown()[0].Text.find("Repair the log?"), std::string::npos);
  // Reading goes on past the bad entry: b is left out and c is still found.
  EXPECT_EQ(Activities(window), (Texts{"a", "c"}));
  EXPECT_FALSE(window.AllowsChanges());

  // With a line selected, a missing selection cannot be the reason why Edit and Delete are off.
  window.GetList().SetSelIndex(0);
  // Each command is sent although it is disabled, so it has to do nothing even if it is reached
  // without the menu.
  for (unsigned id : {IDM_EDIT_SELECTED, IDM_ADD_NEW, IDM_DELETE_SELECTION}) {
    EXPECT_FALSE(AskEnabler(window, id).IsEnabled()) << id;
    SendCommand(window, id);
  }
  EXPECT_EQ(Activities(window), (Texts{"a", "c"}));
  EXPECT_EQ(ReadFileBytes(Path), bytes);
  // Still the one box from opening: the commands are refused without another message.
  EXPECT_EQ(Boxes.Shown().size(), 1u);

  // An entry the main window stores shows, and only the append is written.
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(IDC_ENTRY_DATE, "04031995");
    dialog.Type(IDC_ENTRY_START, "0900am");
    dialog.Type(IDC_ENTRY_STOP, "1000am");
    dialog.Type(IDC_ENTRY_ACTIVITY, "d");
    dialog.Click(IDOK);
  });
  SendCommand(*Main, IDM_ENTER_NEW);
  EXPECT_EQ(Activities(window), (Texts{"a", "c", "d"}));
  const std::string after = ReadFileBytes(Path);
  // One record of 30 bytes is added, 29 and the letter d.
  ASSERT_EQ(after.size(), bytes.size() + 30);
  // The comparison starts behind the header, which may change with an append. From there on the
  // old bytes must be the same, the damaged one included.
  EXPECT_EQ(after.substr(LogOptions.FirstEntryPos, bytes.size() - LogOptions.FirstEntryPos),
            bytes.substr(LogOptions.FirstEntryPos));
}

TEST_F(ListWindowLifecycleTest, ARepairAskedForKeepsTheDamagedFileAndAllowsChangesAgain) {
  StartOnThree();
  std::string bytes = ReadFileBytes(Path);
  bytes[LogOptions.FirstEntryPos + 30] = 7;
  WriteFileBytes(Path, bytes);

  // Queued before the window is opened, because the question comes up during the opening.
  Boxes.Answer(IDYES);
  TListWindow& window = OpenList();
  ASSERT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(Boxes.Shown()[1].Caption, "Log Repaired");
  // The suffix is the day of the test clock, 2 March 1995, as year, month and day.
  EXPECT_EQ(Boxes.Shown()[1].Text, "The damaged log was kept as " + Path + ".damaged-19950302.");
  EXPECT_EQ(ReadFileBytes(Path + ".damaged-19950302"), bytes);
  EXPECT_EQ(Activities(window), (Texts{"a", "c"}));
  EXPECT_TRUE(window.AllowsChanges());
  // b is dropped from the count both in memory and, as the next check shows, in the file.
  EXPECT_EQ(LogOptions.EntryCount, 2u);
  EXPECT_EQ(StoredHeader().EntryCount, 2u);
  EXPECT_EQ(StoredActivities(), (Texts{"a", "c"}));
}

TEST_F(ListWindowLifecycleTest, AnAnnouncedEntryThatCannotBeReadStopsChanges) {
  StartOnThree();
  TListWindow& window = OpenList();
  const std::string bytes = ReadFileBytes(Path);
  ::SendMessage(&window, NewEntryMessage, 0, 0);  // nothing was appended
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_EQ(Activities(window), (Texts{"a", "b", "c"}));
  // Changes stop although the file itself is whole, since the list was told of an entry it could
  // not get.
  EXPECT_FALSE(window.AllowsChanges());
  EXPECT_EQ(ReadFileBytes(Path), bytes);
}

TEST_F(ListWindowLifecycleTest, AWriteTheLogRefusesIsTakenBack) {
  StartOnThree();
  TListWindow& window = OpenList();
  LogOptions.DeleteConfirm = 0;
  const std::string bytes = ReadFileBytes(Path);
  // With the file away the write must fail, while the window still has its entries in memory.
  std::filesystem::rename(Path, Path + ".away");
  window.GetList().SetSelIndex(1);
  SendCommand(window, IDM_DELETE_SELECTION);
  // Moved back before the checks, which read the file at its usual path.
  std::filesystem::rename(Path + ".away", Path);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_NE(Boxes.Shown()[0].Text.find("The entry is not deleted."), std::string::npos)
      << Boxes.Shown()[0].Text;
  EXPECT_EQ(Activities(window), (Texts{"a", "b", "c"}));
  // The selection is back on b, so the second attempt below needs no new choice.
  EXPECT_EQ(window.GetList().GetSelIndex(), 1);
  EXPECT_EQ(LogOptions.EntryCount, 3u);
  EXPECT_EQ(ReadFileBytes(Path), bytes);

  // With the file back, the same change goes through.
  EXPECT_TRUE(window.AllowsChanges());
  SendCommand(window, IDM_DELETE_SELECTION);
  EXPECT_EQ(StoredActivities(), (Texts{"a", "c"}));
}

TEST_F(ListWindowLifecycleTest, AWriteThatFailsHalfWayLeavesTheLogAndTheList) {
  StartOnThree();
  TListWindow& window = OpenList();
  LogOptions.DeleteConfirm = 0;
  const std::string bytes = ReadFileBytes(Path);
  {
    TFileFaultDriver faults;
    // Makes the first rename fail as if the disk were full; the block ends the fault before the
    // second attempt.
    faults.FailNth(file_calls::TCall::Rename, 1, ENOSPC);
    window.GetList().SetSelIndex(1);
    SendCommand(window, IDM_DELETE_SELECTION);
    // Shows that the deletion really came to a rename; without this the checks below could pass
    // for another reason.
    EXPECT_TRUE(faults.Fired());
  }
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_NE(Boxes.Shown()[0].Text.find(strerror(ENOSPC)), std::string::npos)
      << Boxes.Shown()[0].Text;
  EXPECT_EQ(Activities(window), (Texts{"a", "b", "c"}));
  EXPECT_EQ(LogOptions.EntryCount, 3u);
  EXPECT_EQ(ReadFileBytes(Path), bytes);
  // A failed rename must not leave the new copy of the log behind next to the old one.
  for (const auto& file : std::filesystem::directory_iterator(Dir.Path()))
    EXPECT_NE(file.path().extension(), ".tmp") << "a temporary file is left: " << file.path();
  EXPECT_TRUE(window.AllowsChanges());
  SendCommand(window, IDM_DELETE_SELECTION);
  EXPECT_EQ(StoredActivities(), (Texts{"a", "c"}));
}

TEST_F(ListWindowLifecycleTest, AChangeOverALogChangedElsewhereIsRefusedAndTheListReadAgain) {
  StartOnThree();
  TListWindow& window = OpenList();
  LogOptions.DeleteConfirm = 0;
  // Another program, with its own memory of the log, adds an entry.
  const TLogOptions windowMemory = LogOptions;
  // Opening and appending change both the file and the global LogOptions. Putting back the copy
  // leaves the window's memory at three entries while the file has four, as a second program
  // would.
  OpenLog(Path);
  AppendEntries({MakeEntry(4, 3, 1995, 9, 0, 10, 0, "d")});
  LogOptions = windowMemory;

  window.GetList().SetSelIndex(1);
  SendCommand(window, IDM_DELETE_SELECTION);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text, "The log file " + Path +
                                       " was changed by another program since it was read; "
                                       "nothing was changed. The entry is not deleted. The list "
                                       "is read again from the log.");
  // The refusal loses nothing: b is still there and so is the d of the other program.
  EXPECT_EQ(StoredActivities(), (Texts{"a", "b", "c", "d"}));
  EXPECT_EQ(Activities(window), (Texts{"a", "b", "c", "d"}));
  // The count in memory has gone from the outdated 3 to the file's 4 with the new reading.
  EXPECT_EQ(LogOptions.EntryCount, 4u);

  // On the list read again, the change goes through and keeps the other's.
  window.GetList().SetSelIndex(1);
  SendCommand(window, IDM_DELETE_SELECTION);
  // Still the one box, so the second deletion was accepted without a complaint.
  EXPECT_EQ(Boxes.Shown().size(), 1u) << Boxes.Shown().back().Text;
  EXPECT_EQ(StoredActivities(), (Texts{"a", "c", "d"}));
}

}  // namespace
