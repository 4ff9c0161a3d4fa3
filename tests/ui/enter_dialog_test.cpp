// The Enter and Edit Activity dialog, and the main window's Enter New command.
#include <gtest/gtest.h>

#include "log/log_options.h"
#include "log/log_pass.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_beep.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/entry_dialog_run.h"

namespace {

// The masks put in the literals themselves, so "05031995" and "05/03/1995" both leave 05/03/1995
// in the date. Meant for a new-entry form, whose fields start empty.
void TypeTexts(TDialogDriver& dialog, const char* date, const char* start, const char* stop) {
  dialog.Type(IDC_ENTRY_DATE, date);
  dialog.Type(IDC_ENTRY_START, start);
  dialog.Type(IDC_ENTRY_STOP, stop);
}

class EnterDialogTest : public UiFixture {};

// With all three texts empty the date is blamed first, and there is nothing to select, {0, 0}. A
// short date is selected whole, nine characters for {0, 9}, but for 31 April only the day is, {0,
// 2}. Equal times are refused too, because the start must lie strictly before the stop, and then
// the start time takes the blame.
TEST_F(EnterDialogTest, ARefusalBeepsAndBlamesItsFieldWithTheFaultSelected) {
  const struct {
    const char *Date, *Start, *Stop;
    const char* Message;
    int Field;
    std::pair<int, int> Selection;
  } cases[] = {
      {"", "", "", "A Date must be entered, please re-enter!", IDC_ENTRY_DATE, {0, 0}},
      {"12/03/199",
       "09:00 AM",
       "10:00 AM",
       "The date entered is not long enough, please re-enter!",
       IDC_ENTRY_DATE,
       {0, 9}},
      {"31/04/1995",
       "09:00 AM",
       "10:00 AM",
       "The day must be 1 to 30, please re-enter!",
       IDC_ENTRY_DATE,
       {0, 2}},
      {"05/03/1995",
       "13:00 PM",
       "10:00 AM",
       "The hour of the start time must be 1 to 12, Please re-enter start time correctly",
       IDC_ENTRY_START,
       {0, 2}},
      {"05/03/1995",
       "09:00 AM",
       "13:00 PM",
       "The hour of the stop time must be 1 to 12, Please re-enter stop time correctly",
       IDC_ENTRY_STOP,
       {0, 3}},
      {"05/03/1995",
       "09:15 AM",
       "09:15 AM",
       "The start time must be before the stop time, Please re-enter start time correctly",
       IDC_ENTRY_START,
       {0, 8}},
  };
  for (const auto& c : cases) {
    // The script has to exist before RunEntryDialog, which returns only once the dialog has ended.
    // What the open dialog shows is therefore copied into locals inside the step and compared
    // afterwards.
    TDialogScript script;
    bool open = false;
    int focused = 0;
    std::pair<int, int> selection;
    // The counter runs on from case to case, so the beep is checked as a difference of one.
    const int beeps = BeepCount();
    script.Then([&](TDialogDriver& dialog) {
      TypeTexts(dialog, c.Date, c.Start, c.Stop);
      // Moves the focus away from the date and time fields, so that finding it on the blamed field
      // afterwards can only be the refusal's doing.
      dialog.SetFocus(IDC_ENTRY_ACTIVITY);
      dialog.Click(IDOK);
      open = dialog.IsRunning();
      focused = dialog.FocusedId();
      selection = dialog.GetSelection(c.Field);
      // The refusal leaves the dialog open, so the step has to end it, or the call below would not
      // return.
      dialog.End(IDCANCEL);
    });
    TLogItem item;
    EXPECT_FALSE(RunEntryDialog(item, nullptr, 1, TEntryForm::New));
    EXPECT_TRUE(open) << c.Message;
    EXPECT_EQ(BeepCount(), beeps + 1) << c.Message;
    // Stops here if no box came up, as back() on an empty list is undefined. The last box is the
    // one of this case, whatever the cases before it left.
    ASSERT_FALSE(Boxes.Shown().empty());
    EXPECT_EQ(Boxes.Shown().back().Text, c.Message);
    EXPECT_EQ(Boxes.Shown().back().Caption, "Error");
    EXPECT_EQ(Boxes.Shown().back().Type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(focused, c.Field) << c.Message;
    EXPECT_EQ(selection, c.Selection) << c.Message;
  }
}

TEST_F(EnterDialogTest, ATimeTheClocksSkipTodayIsRefused) {
  // The rule puts the clocks forward on the last Sunday of March at 02:00, straight to 03:00. In
  // 2026 that is 29 March, so 01:30 exists and 02:15 does not, and the stop time is the one to
  // blame.
  TTimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Typed times are placed on the clock's day, not on the date typed, so the clock itself must
  // stand on the day of the change.
  TClockScope clock(29, 3, 2026, 12, 0, 0);
  TDialogScript script;
  bool open = false;
  int focused = 0;
  script.Then([&](TDialogDriver& dialog) {
    TypeTexts(dialog, "29/03/2026", "01:30 AM", "02:15 AM");
    dialog.Click(IDOK);
    open = dialog.IsRunning();
    focused = dialog.FocusedId();
    dialog.End(IDCANCEL);
  });
  TLogItem item;
  EXPECT_FALSE(RunEntryDialog(item, nullptr, 1, TEntryForm::New));
  EXPECT_TRUE(open);
  EXPECT_EQ(focused, IDC_ENTRY_STOP);
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Text,
            "The stop time 02:15 AM does not exist today, as the clocks are put forward then, "
            "Please re-enter stop time correctly");
}

TEST_F(EnterDialogTest, EnterInTheActivityConfirmsAndCtrlEnterBreaksTheLine) {
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    TypeTexts(dialog, "05031995", "0915am", "0530pm");
    dialog.Type(IDC_ENTRY_ACTIVITY, "Planned\nthe week");  // \n is Ctrl+Enter
    dialog.PressKey(VK_RETURN, false, IDC_ENTRY_ACTIVITY);
  });
  TLogItem item;
  ASSERT_TRUE(RunEntryDialog(item, nullptr, 8, TEntryForm::New));
  // The step neither clicks OK nor ends the dialog, so nothing left open means that Enter alone
  // confirmed it.
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(item.Date, TLogDate::FromDayMonthYear(5, 3, 1995));
  // Typed times carry the day they are confirmed on: the clock's 2 March.
  EXPECT_EQ(item.StartTime, TLogTime::FromLocal(2, 3, 1995, 9, 15, 0));
  EXPECT_EQ(item.StopTime, TLogTime::FromLocal(2, 3, 1995, 17, 30, 0));
  // The line break is stored as the two characters CR and LF, though one key combination made it.
  EXPECT_EQ(item.Activity, "Planned\r\nthe week");
}

TEST_F(EnterDialogTest, EnterInADateFieldPressesOk) {
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    // 12 AM is hour 0, so these times are 00:00 and 00:30 and pass the check that the start comes
    // first. Read as noon, the start would lie after the stop.
    TypeTexts(dialog, "05031995", "1200am", "1230am");
    dialog.PressKey(VK_RETURN, false, IDC_ENTRY_DATE);
  });
  TLogItem item;
  ASSERT_TRUE(RunEntryDialog(item, nullptr, 1, TEntryForm::New));
  EXPECT_EQ(item.StartTime, TLogTime::FromLocal(2, 3, 1995, 0, 0, 0));
  EXPECT_EQ(item.Activity, "");
}

TEST_F(EnterDialogTest, EachFormShowsItsCaptionNumberAndTexts) {
  const TLogItem entry = MakeEntry(28, 2, 1995, 13, 5, 14, 40, "Call\r\nwith Jo");
  for (const TEntryForm form : {TEntryForm::New, TEntryForm::Edit}) {
    TDialogScript script;
    std::vector<std::string> texts;
    script.Then([&](TDialogDriver& dialog) {
      for (int id : {IDC_ENTRY_NUMBER, IDC_ENTRY_DATE, IDC_ENTRY_START, IDC_ENTRY_STOP,
                     IDC_ENTRY_ACTIVITY}) {
        texts.push_back(dialog.GetText(id));
      }
      // The id of the focused control goes in as a sixth text, so one comparison covers the focus
      // as well; it is the same in both forms.
      texts.push_back(std::to_string(dialog.FocusedId()));
      dialog.Click(IDCANCEL);
    });
    // Both forms get the same filled entry. The new form must ignore it and show empty fields,
    // while the edit form shows 13:05 as 01:05 PM.
    TLogItem item = entry;
    RunEntryDialog(item, nullptr, form == TEntryForm::New ? 8 : 3, form);
    if (form == TEntryForm::New) {
      EXPECT_EQ(script.Shown(), std::vector<std::string>{"Enter New Activity"});
      EXPECT_EQ(texts, (std::vector<std::string>{"8", "", "", "", "", "123"}));
    } else {
      EXPECT_EQ(script.Shown(), std::vector<std::string>{"Edit Activity"});
      EXPECT_EQ(texts, (std::vector<std::string>{"3", "28/02/1995", "01:05 PM", "02:40 PM",
                                                 "Call\r\nwith Jo", "123"}));
    }
  }
}

TEST_F(EnterDialogTest, CancelAfterChangingEveryFieldLeavesTheEntry) {
  const TLogItem entry = MakeEntry(28, 2, 1995, 13, 5, 14, 40, "Call");
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    for (int id : {IDC_ENTRY_DATE, IDC_ENTRY_START, IDC_ENTRY_STOP, IDC_ENTRY_ACTIVITY}) {
      // In a masked field a character typed at the start replaces the one there: 28/02/1995
      // becomes 18/02/1995 and 01:05 PM becomes 11:05 PM. The fields thus really differ from the
      // entry when Escape is pressed.
      dialog.PressKey(VK_HOME, false, id);
      dialog.Type(id, "1");
    }
    dialog.PressKey(VK_ESCAPE);
  });
  TLogItem item = entry;
  EXPECT_FALSE(RunEntryDialog(item, nullptr, 1, TEntryForm::Edit));
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(item.Date, entry.Date);
  EXPECT_EQ(item.StartTime, entry.StartTime);
  EXPECT_EQ(item.StopTime, entry.StopTime);
  EXPECT_EQ(item.Activity, entry.Activity);
}

TEST_F(EnterDialogTest, EditingTakesEveryValueFromTheDialog) {
  // Typed on another day: unchanged times get the day of confirming too.
  const TLogItem entry = MakeEntry(28, 2, 1995, 13, 5, 14, 40, "Call");
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.PressKey(VK_HOME, false, IDC_ENTRY_DATE);
    // Typed over the first two characters, this turns 28/02/1995 into 01/02/1995. The times are
    // not touched, yet they come back from their texts, 01:05 PM and 02:40 PM, placed on 2 March.
    dialog.Type(IDC_ENTRY_DATE, "01");
    dialog.Click(IDOK);
  });
  TLogItem item = entry;
  ASSERT_TRUE(RunEntryDialog(item, nullptr, 1, TEntryForm::Edit));
  EXPECT_EQ(item.Date, TLogDate::FromDayMonthYear(1, 2, 1995));
  EXPECT_EQ(item.StartTime, TLogTime::FromLocal(2, 3, 1995, 13, 5, 0));
  EXPECT_EQ(item.StopTime, TLogTime::FromLocal(2, 3, 1995, 14, 40, 0));
  EXPECT_EQ(item.Activity, "Call");
}

TEST_F(EnterDialogTest, HelpOpensTheFormsTopicAndLeavesTheDialogOpen) {
  for (const TEntryForm form : {TEntryForm::New, TEntryForm::Edit}) {
    TDialogScript script;
    bool open = false;
    std::string date;
    script.Then([&](TDialogDriver& dialog) {
      dialog.Type(IDC_ENTRY_DATE, "0503");
      dialog.Click(IDC_HELP_BUTTON);
      // Both values are taken after the click on Help and before Cancel, to show that the dialog
      // is still running and has kept what was typed.
      open = dialog.IsRunning();
      date = dialog.GetText(IDC_ENTRY_DATE);
      dialog.Click(IDCANCEL);
    });
    TLogItem item;
    RunEntryDialog(item, nullptr, 1, form);
    EXPECT_TRUE(open);
    // The date field opens with its text selected, so typing replaces it.
    EXPECT_EQ(date, "05/03/");
    EXPECT_EQ(LastHelpContext(), form == TEntryForm::New ? 1004u : 1006u);
  }
}

TEST_F(EnterDialogTest, TheActivityHoldsWhatARecordCanStore) {
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    TypeTexts(dialog, "05031995", "0900am", "1000am");
    // Each line break takes two of the 254 bytes.
    dialog.Type(IDC_ENTRY_ACTIVITY, std::string(250, 'x') + "\nab\ncd");
    dialog.Click(IDOK);
  });
  TLogItem item;
  ASSERT_TRUE(RunEntryDialog(item, nullptr, 1, TEntryForm::New));
  // 250 letters, two bytes for the first break and two for "ab" make 254. The second break and
  // "cd" find no room and are dropped.
  EXPECT_EQ(item.Activity, std::string(250, 'x') + "\r\nab");
}

class EnterNewCommandTest : public UiFixture {};

TEST_F(EnterNewCommandTest, ShowsTheNextNumberAndStoresOnOkOnly) {
  auto window = StartMainWindow();
  CreateLog();
  AppendEntries(std::vector<TLogItem>(7, MakeEntry(1, 3, 1995, 9, 0, 10, 0)));
  std::string number;
  TDialogScript script;
  // Each step serves one dialog, in the order they open: this one cancels the first, the next one
  // confirms the second. Both type valid texts, so only the button decides whether an entry is
  // stored.
  script.Then([&](TDialogDriver& dialog) {
    number = dialog.GetText(IDC_ENTRY_NUMBER);
    TypeTexts(dialog, "05031995", "0900am", "1000am");
    dialog.Click(IDCANCEL);
  });
  script.Then([](TDialogDriver& dialog) {
    TypeTexts(dialog, "05031995", "0900am", "1000am");
    dialog.Type(IDC_ENTRY_ACTIVITY, "Typed in");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_ENTER_NEW);
  // Seven entries are in the log, so the next one is number 8, although nothing is stored until
  // OK.
  EXPECT_EQ(number, "8");
  EXPECT_EQ(LogOptions.EntryCount, 7u);
  SendCommand(*window, IDM_ENTER_NEW);
  EXPECT_EQ(LogOptions.EntryCount, 8u);

  TSortedLogItems stored;
  ASSERT_TRUE(ReadAllEntries(stored).Ok());
  // Has to hold before stored[7] is read, which would lie outside a shorter list. The new entry,
  // dated 5 March, comes after the seven of 1 March.
  ASSERT_EQ(stored.Count(), 8u);
  EXPECT_EQ(stored[7].Activity, "Typed in");
  EXPECT_EQ(stored[7].Date, TLogDate::FromDayMonthYear(5, 3, 1995));
}

}  // namespace
