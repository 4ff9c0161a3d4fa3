// The list window's lines and its changes: Edit, Add, Delete, the options and
// the entries the main window announces.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QtTest/QTest>

#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/win_help.h"
#include "platform/testing/dialog_driver.h"
#include "tests/ui/list_window_fixture.h"
#include "ui/list_window_header.h"

namespace {

// Dates are eight digits with the day first, so 02031995 is 2 March 1995. The dialog stays open,
// and the caller chooses OK or Cancel.
void TypeEntry(TDialogDriver& dialog, const char* date, const char* start, const char* stop,
               const char* activity) {
  dialog.Type(IDC_ENTRY_DATE, date);
  dialog.Type(IDC_ENTRY_START, start);
  dialog.Type(IDC_ENTRY_STOP, stop);
  dialog.Type(IDC_ENTRY_ACTIVITY, activity);
}

class ListWindowTest : public ListWindowFixture {
 protected:
  // Stored out of order, as the main window appends; b1 and b2 have the
  // same date and start.
  void StartOnFour() {
    // The file has c, a, b1, b2 and the sorted list a, b1, b2, c, so a mix-up of the two orders
    // shows. b1 and b2 keep the order they have in the file.
    StartOn({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "c"), MakeEntry(1, 3, 1995, 9, 0, 10, 0, "a"),
             MakeEntry(2, 3, 1995, 9, 0, 9, 30, "b1"), MakeEntry(2, 3, 1995, 9, 0, 11, 0, "b2")});
  }
};

TEST_F(ListWindowTest, ListsSortedAndLeavesTheFileUntilAChange) {
  StartOnFour();
  const std::string before = ReadFileBytes(Path);
  TListWindow& window = OpenList();
  EXPECT_EQ(window.GetCaption(), "Website - Edit/List View");
  EXPECT_EQ(LogOptions.ListWindowOpen, 1);
  EXPECT_EQ(Activities(window), (Texts{"a", "b1", "b2", "c"}));
  const TSortedLogItems& entries = window.GetEntries();
  // True asks for the line with its duration, which is how the option starts.
  EXPECT_EQ(Lines(window), (Texts{entries[0].ListLine(true), entries[1].ListLine(true),
                                  entries[2].ListLine(true), entries[3].ListLine(true)}));
  // Sorting for display is done in memory and must not touch the file.
  EXPECT_EQ(ReadFileBytes(Path), before);
  // The main window's commands that need no list window are off now.
  EXPECT_FALSE(AskEnabler(*Main, IDM_LIST_EDIT).IsEnabled());

  LogOptions.DeleteConfirm = 0;
  window.GetList().SetSelIndex(3);
  SendCommand(window, IDM_DELETE_SELECTION);
  // The first change writes the entries in sorted order: c, a, b1, b2 becomes a, b1, b2 once c is
  // deleted.
  EXPECT_EQ(StoredActivities(), (Texts{"a", "b1", "b2"}));
}

TEST_F(ListWindowTest, EditActsOnItsLinesEntryAndMovesItToItsPlace) {
  StartOnFour();
  TListWindow& window = OpenList();
  std::vector<std::string> numbers;
  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    numbers.push_back(dialog.GetText(IDC_ENTRY_NUMBER));
    // End puts the cursor behind the old text, so the typed words are added to it.
    dialog.PressKey(VK_END, false, IDC_ENTRY_ACTIVITY);
    dialog.Type(IDC_ENTRY_ACTIVITY, " changed");
    dialog.Click(IDOK);
  });
  window.GetList().SetSelIndex(2);  // b2, the second of two equal keys
  SendCommand(window, IDM_EDIT_SELECTED);
  // b1 has the same date and start but keeps its text, so the edit went by the line chosen and not
  // by the sort key.
  EXPECT_EQ(Activities(window), (Texts{"a", "b1", "b2 changed", "c"}));
  EXPECT_EQ(window.GetList().GetSelIndex(), 2);

  // A later date moves the entry, and the selection goes with it.
  script.Then([&](TDialogDriver& dialog) {
    numbers.push_back(dialog.GetText(IDC_ENTRY_NUMBER));
    // From the start of the field 09 replaces the day, so 1 March becomes 9 March, which is later
    // than c's 3 March and makes the entry the last.
    dialog.PressKey(VK_HOME, false, IDC_ENTRY_DATE);
    dialog.Type(IDC_ENTRY_DATE, "09");
    dialog.Click(IDOK);
  });
  window.GetList().SetSelIndex(0);
  SendCommand(window, IDM_EDIT_SELECTED);
  EXPECT_EQ(Activities(window), (Texts{"b1", "b2 changed", "c", "a"}));
  EXPECT_EQ(window.GetList().GetSelIndex(), 3);
  EXPECT_EQ(numbers, (Texts{"3", "1"}));
  EXPECT_EQ(StoredActivities(), (Texts{"b1", "b2 changed", "c", "a"}));
  EXPECT_EQ(LogOptions.EntryCount, 4u);

  // Cancel changes nothing; with no line selected there is no dialog.
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(IDC_ENTRY_ACTIVITY, "x");
    dialog.Click(IDCANCEL);
  });
  SendCommand(window, IDM_EDIT_SELECTED);
  window.GetList().SetSelIndex(-1);
  SendCommand(window, IDM_EDIT_SELECTED);
  // Two edits and the cancelled one; the command without a selection opened no fourth dialog.
  EXPECT_EQ(script.Shown().size(), 3u);
  EXPECT_EQ(StoredActivities(), (Texts{"b1", "b2 changed", "c", "a"}));
}

TEST_F(ListWindowTest, DeleteAsksWhenToldAndSelectsTheLineThatFollowed) {
  StartOnFour();
  TListWindow& window = OpenList();
  window.GetList().SetSelIndex(1);
  Boxes.Answer(IDNO);
  SendCommand(window, IDM_DELETE_SELECTION);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text, "Are you sure you want to delete this activity?");
  EXPECT_EQ(Boxes.Shown()[0].Caption, "Delete");
  EXPECT_EQ(Boxes.Shown()[0].Type, MB_YESNO);
  // After No the list is as it was, and the selection still serves the next command.
  EXPECT_EQ(Activities(window), (Texts{"a", "b1", "b2", "c"}));

  Boxes.Answer(IDYES);
  SendCommand(window, IDM_DELETE_SELECTION);
  EXPECT_EQ(Activities(window), (Texts{"a", "b2", "c"}));
  EXPECT_EQ(window.GetList().GetSelIndex(), 1);
  EXPECT_EQ(LogOptions.EntryCount, 3u);

  SendCommand(window, IDM_DELETE_CONFIRM);
  EXPECT_EQ(LogOptions.DeleteConfirm, 0);
  window.GetList().SetSelIndex(2);
  SendCommand(window, IDM_DELETE_SELECTION);
  // The count stays at two, as the question was switched off before this deletion.
  EXPECT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(Activities(window), (Texts{"a", "b2"}));
  // c was the last line, so no line followed that could be selected.
  EXPECT_EQ(window.GetList().GetSelIndex(), -1);
  SendCommand(window, IDM_DELETE_SELECTION);  // nothing selected
  EXPECT_EQ(StoredActivities(), (Texts{"a", "b2"}));
  EXPECT_FALSE(AskEnabler(window, IDM_DELETE_SELECTION).IsEnabled());
}

TEST_F(ListWindowTest, AddShowsTheNextNumberAndSelectsTheNewLine) {
  StartOnFour();
  TListWindow& window = OpenList();
  std::string number;
  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    number = dialog.GetText(IDC_ENTRY_NUMBER);
    // Fills in the same entry as the second script, so it is Cancel alone that keeps it from being
    // stored.
    TypeEntry(dialog, "02031995", "0800am", "0900am", "new");
    dialog.Click(IDCANCEL);
  });
  script.Then([](TDialogDriver& dialog) {
    TypeEntry(dialog, "02031995", "0800am", "0900am", "new");
    dialog.Click(IDOK);
  });
  SendCommand(window, IDM_ADD_NEW);
  // The next number is the count plus one, although the entry will sort to the second place.
  EXPECT_EQ(number, "5");
  EXPECT_EQ(Activities(window), (Texts{"a", "b1", "b2", "c"}));
  EXPECT_EQ(LogOptions.EntryCount, 4u);

  SendCommand(window, IDM_ADD_NEW);
  EXPECT_EQ(LogOptions.EntryCount, 5u);
  // Typed today, 2 March: its start carries that day and sorts before b1's.
  EXPECT_EQ(Activities(window), (Texts{"a", "new", "b1", "b2", "c"}));
  EXPECT_EQ(window.GetList().GetSelIndex(), 1);
  EXPECT_EQ(StoredActivities(), (Texts{"a", "new", "b1", "b2", "c"}));
}

TEST_F(ListWindowTest, AStoppedActivityAppearsAtItsPlaceAndTheSelectionStays) {
  StartOnFour();
  TListWindow& window = OpenList();
  window.GetList().SetSelIndex(2);  // b2
  Clock.Set(2, 3, 1995, 8, 0, 0);
  // The first press starts the timing and the second, half an hour later by the test clock, stops
  // it. The dialog comes with the second press, so its script is queued in between.
  SendCommand(*Main, IDC_START_STOP_BUTTON);
  Clock.Set(2, 3, 1995, 8, 30, 0);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, "timed");
    dialog.Click(IDOK);
  });
  SendCommand(*Main, IDC_START_STOP_BUTTON);
  EXPECT_EQ(Activities(window), (Texts{"a", "timed", "b1", "b2", "c"}));
  EXPECT_EQ(window.GetList().GetString(3), window.GetEntries()[3].ListLine(true));
  // The selection is checked by entry: it stays on b2 although b2's line number has changed.
  EXPECT_EQ(window.GetEntries()[window.GetList().GetSelIndex()].Activity, "b2");
  // The file has the same order as the list, so the timed entry does not just stay at the end of
  // the log.
  EXPECT_EQ(StoredActivities(), (Texts{"a", "timed", "b1", "b2", "c"}));

  // And one typed in with Enter New, later the same day.
  script.Then([](TDialogDriver& dialog) {
    TypeEntry(dialog, "03031995", "0800am", "0830am", "entered");
    dialog.Click(IDOK);
  });
  SendCommand(*Main, IDM_ENTER_NEW);
  // The entry starts at 8:00 on 3 March and c at 9:00 that day, so it goes just before c.
  EXPECT_EQ(Activities(window), (Texts{"a", "timed", "b1", "b2", "entered", "c"}));
  EXPECT_EQ(StoredActivities(), (Texts{"a", "timed", "b1", "b2", "entered", "c"}));
  EXPECT_EQ(LogOptions.EntryCount, 6u);
}

TEST_F(ListWindowTest, OptionsChangeTheLinesTheBandAndTheirMarksOnly) {
  StartOnFour();
  TListWindow& window = OpenList();
  const std::string before = ReadFileBytes(Path);
  for (unsigned id : {IDM_SHOW_DURATION, IDM_SHOW_HEADERS, IDM_DELETE_CONFIRM})
    EXPECT_EQ(AskCheck(window, id).GetCheck(), BF_CHECKED) << id;
  QWidget& list = *window.GetList().GetHandle();
  // With the headers on, the list starts below the band.
  EXPECT_EQ(list.geometry().top(), TListWindow::kHeaderHeight);

  window.GetList().SetSelIndex(1);
  SendCommand(window, IDM_SHOW_DURATION);
  EXPECT_EQ(LogOptions.ShowDuration, 0);
  EXPECT_EQ(window.GetList().GetString(0), window.GetEntries()[0].ListLine(false));
  // The lines have new texts, and the selection made before the change is gone.
  EXPECT_EQ(window.GetList().GetSelIndex(), -1);
  EXPECT_EQ(AskCheck(window, IDM_SHOW_DURATION).GetCheck(), BF_UNCHECKED);

  SendCommand(window, IDM_SHOW_HEADERS);
  EXPECT_EQ(LogOptions.ShowHeaders, 0);
  // The list fills the client area down to the filter box.
  const int filterTop = window.GetClientHandle()->height() - TListWindow::kFilterHeight;
  // Without the band the list starts at the top and gains its height; the filter box keeps its
  // place.
  EXPECT_EQ(list.geometry(), QRect(0, 0, window.GetClientHandle()->width(), filterTop));
  EXPECT_EQ(window.GetFilterBox().GetHandle()->geometry().top(), filterTop);
  SendCommand(window, IDM_SHOW_HEADERS);
  EXPECT_EQ(list.geometry().top(), TListWindow::kHeaderHeight);
  // QRect's bottom is the last row inside the rectangle, so one more gives the edge where the
  // filter box begins.
  EXPECT_EQ(list.geometry().bottom() + 1, filterTop);

  SendCommand(window, IDM_DELETE_CONFIRM);
  EXPECT_EQ(AskCheck(window, IDM_DELETE_CONFIRM).GetCheck(), BF_UNCHECKED);
  // Kept in memory until the next write or the close.
  EXPECT_EQ(ReadFileBytes(Path), before);

  // The selection went with the change of lines, so Edit is off; Add needs no selection.
  EXPECT_FALSE(AskEnabler(window, IDM_EDIT_SELECTED).IsEnabled());
  EXPECT_TRUE(AskEnabler(window, IDM_ADD_NEW).IsEnabled());
  window.GetList().SetSelIndex(0);
  EXPECT_TRUE(AskEnabler(window, IDM_EDIT_SELECTED).IsEnabled());
  EXPECT_TRUE(AskEnabler(window, IDM_DELETE_SELECTION).IsEnabled());
}

TEST_F(ListWindowTest, TheBandsBarsStandOverTheBarsOfTheLines) {
  const TLogItem entry = MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Work");
  for (const bool duration : {true, false}) {
    const std::string line = entry.ListLine(duration);
    const std::string_view header = ListHeaderText(duration);
    std::vector<std::size_t> lineBars, headerBars;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '|')
        lineBars.push_back(i);
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == '|')
        headerBars.push_back(i);
    }
    EXPECT_EQ(headerBars, lineBars);
    // The duration column brings one more bar and eleven more characters, 54 against 43. The fixed
    // numbers also keep two texts without bars from passing as equal.
    EXPECT_EQ(headerBars.size(), duration ? 4u : 3u);
    EXPECT_EQ(header.size(), duration ? 54u : 43u);
  }
}

TEST_F(ListWindowTest, KeysAndADoubleClickReachTheCommands) {
  StartOnFour();
  TListWindow& window = OpenList();
  // Keys are sent to the scroll area itself and mouse events to its viewport, which is where a
  // scroll area takes them.
  auto& view = static_cast<QAbstractScrollArea&>(*window.GetList().GetHandle());
  window.GetList().SetSelIndex(1);
  std::vector<std::string> shown;
  TDialogScript script;
  // Notes the caption and number and then cancels, so the list and its numbers are the same for
  // each of the three dialogs.
  const auto note = [&](TDialogDriver& dialog) {
    shown.push_back(dialog.Dialog().GetCaption() + " " + dialog.GetText(IDC_ENTRY_NUMBER));
    dialog.Click(IDCANCEL);
  };
  script.Then(note).Then(note).Then(note);
  QTest::keyClick(&view, Qt::Key_Return);
  QTest::keyClick(&view, Qt::Key_Insert);
  // The first click of a double click selects the line.
  const TRect line = window.GetList().GetItemRect(2);
  const QPoint third((line.left + line.right) / 2, (line.top + line.bottom) / 2);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(shown, (Texts{"Edit Activity 2", "Enter New Activity 5", "Edit Activity 3"}));

  LogOptions.DeleteConfirm = 0;
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(Activities(window), (Texts{"a", "b1", "c"}));
  QTest::keyClick(&view, Qt::Key_F1);
  ASSERT_TRUE(LastHelpRequest());
  EXPECT_EQ(LastHelpRequest()->Command, HELP_INDEX);
  EXPECT_EQ(LastHelpRequest()->Window, &window);
  SendCommand(window, IDM_HELP_HOW_TOS);
  EXPECT_EQ(LastHelpContext(), 1013u);

  script.Then([](TDialogDriver& dialog) { dialog.Click(IDOK); });
  SendCommand(window, IDM_ABOUT);
  // Three activity dialogs and this one.
  ASSERT_EQ(script.Shown().size(), 4u);
  EXPECT_EQ(script.Shown()[3], "About Activity Log");
}

}  // namespace
