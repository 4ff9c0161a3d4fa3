/*
 * Drives the dialog that ends a timed activity through its help, text limit, cancelling and
 * discard question. Each test queues an action in a TDialogScript and then calls RunStopDialog,
 * which blocks until that action has closed the dialog; results are therefore carried out of the
 * action in captured locals and checked afterwards. The fixture's Item starts at 09:14, and the
 * stop time passed to RunStopDialog sets the length of the activity. The last test swaps the
 * recorded help for the real help window.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest/QTest>
#include <fstream>

#include "app/program_globals.h"
#include "platform/gui/help_window.h"
#include "platform/gui/win_help.h"

#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/support/message_box_recorder.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/stop_dialog.h"

namespace {

class StopDialogTest : public UiFixture {
 protected:
  TLogItem Item = MakeEntry(2, 3, 1995, 9, 14, 9, 14, "previous text");
};

TEST_F(StopDialogTest, HelpLeavesTheDialogOpenWithItsText) {
  auto owner = StartMainWindow();
  TDialogScript script;
  bool stillOpen = false;
  std::string text;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, "half done");
    dialog.Click(9);
    stillOpen = dialog.IsRunning();
    text = dialog.GetText(IDC_STOPPED_ACTIVITY);
    dialog.Click(IDCANCEL);
  });
  EXPECT_EQ(RunStopDialog(Item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 2, 30), 7),
            kStopCancel);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(text, "half done");
  EXPECT_EQ(LastHelpContext(), 1003u);
  // Cancel keeps the old text; the stop time has lost its seconds.
  EXPECT_EQ(Item.Activity, "previous text");
  EXPECT_EQ(Item.StopTime, TLogTime::FromLocal(2, 3, 1995, 10, 2, 0));
}

// Of the 300 characters typed, 254 reach the item.
TEST_F(StopDialogTest, TheActivityHoldsWhatARecordCanStore) {
  auto owner = StartMainWindow();
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, std::string(300, 'x'));
    dialog.Click(IDOK);
  });
  EXPECT_EQ(RunStopDialog(Item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 0, 0), 1),
            kStopOk);
  EXPECT_EQ(Item.Activity, std::string(254, 'x'));
}

TEST_F(StopDialogTest, EscapeCancels) {
  auto owner = StartMainWindow();
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.PressKey(VK_ESCAPE); });
  // 09:14:59 loses its seconds and becomes 09:14, equal to the start, so the activity counts as
  // under a minute and Escape needs no confirmation.
  EXPECT_EQ(RunStopDialog(Item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 9, 14, 59), 1),
            kStopCancel);
  EXPECT_EQ(script.LeftOpen(), 0);
}

// Cancel, Escape and the close box drop an activity of a minute or more only
// once the user says Yes; No leaves the dialog open with its text.
TEST_F(StopDialogTest, DiscardingATimedActivityAsksFirst) {
  enum class TWay { CancelButton, Escape, CloseBox };
  struct TCase {
    int StopHour, StopMinute;
    TWay Way;
    int Answer;  // 0 when no question is expected
    const char* Question;
  };
  // The length is counted from the item's start at 09:14: a stop at 10:37 gives 1:23, and 09:15
  // gives 0:01, the shortest that raises the question.
  const TCase cases[] = {
      {9, 14, TWay::CancelButton, 0, nullptr},  // under a minute
      {10, 37, TWay::CancelButton, IDYES, "Discard the activity of 1:23?"},
      {10, 37, TWay::Escape, IDNO, "Discard the activity of 1:23?"},
      {9, 15, TWay::CloseBox, IDYES, "Discard the activity of 0:01?"},
      {9, 15, TWay::CloseBox, IDNO, "Discard the activity of 0:01?"},
  };
  auto owner = StartMainWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.StopHour << ":" << c.StopMinute << " answer " << c.Answer);
    // A recorder of its own for each case, so the count of boxes starts at zero and no answer is
    // left from the case before.
    TMessageBoxRecorder boxes;
    if (c.Answer)
      boxes.Answer(c.Answer);
    bool openAfterNo = false;
    std::string textAfterNo;
    TDialogScript script;
    script.Then([&](TDialogDriver& dialog) {
      dialog.Type(IDC_STOPPED_ACTIVITY, "notes");
      switch (c.Way) {
        case TWay::CancelButton:
          dialog.Click(IDCANCEL);
          break;
        case TWay::Escape:
          dialog.PressKey(VK_ESCAPE);
          break;
        case TWay::CloseBox:
          // Closes the widget itself, which sends the close event that a click on the close box
          // would send.
          dialog.Dialog().GetHandle()->close();
          break;
      }
      // After No the dialog still runs, so its state is read here, and it must then be ended or
      // RunStopDialog would not return. Continue gives a result that cannot be mistaken for a
      // cancel.
      if (c.Answer == IDNO) {
        openAfterNo = dialog.IsRunning();
        textAfterNo = dialog.GetText(IDC_STOPPED_ACTIVITY);
        dialog.Click(IDC_CONTINUE);
      }
    });
    const int result = RunStopDialog(
        Item, owner.get(), TLogTime::FromLocal(2, 3, 1995, c.StopHour, c.StopMinute, 0), 4);
    EXPECT_EQ(script.LeftOpen(), 0);
    if (!c.Question) {
      EXPECT_TRUE(boxes.Shown().empty());
      EXPECT_EQ(result, kStopCancel);
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, c.Question);
    EXPECT_EQ(boxes.Shown()[0].Caption, "Activity Stopped");
    EXPECT_EQ(boxes.Shown()[0].Type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (c.Answer == IDYES) {
      EXPECT_EQ(result, kStopCancel);
    } else {
      EXPECT_TRUE(openAfterNo);
      EXPECT_EQ(textAfterNo, "notes");
      EXPECT_EQ(result, kStopContinue);
    }
  }
}

// The help the dialog opens answers the keyboard while the dialog is still
// open: the dialog blocks its owner only.
TEST_F(StopDialogTest, HelpScrollsWhileTheDialogIsOpen) {
  // The anchor carries the number of the dialog's help context, 1003, and 300 paragraphs make the
  // page long enough to scroll.
  std::string help = "<html><body><h1><a name=\"1003\"></a>Activity Stopped</h1>\n";
  for (int i = 0; i < 300; ++i)
    help += "<p>What the dialog shows and what each button does.</p>\n";
  // The temporary stream is closed at the end of this statement, so the help file is complete
  // before the dialog asks for it.
  std::ofstream(HelpPath) << help << "</body></html>\n";
  // An empty viewer takes the place of the fixture's recorder, so that help opens in a
  // THelpWindow; the recorder is kept and put back after the dialog.
  const THelpViewer recording = SetHelpViewer({});
  auto owner = StartMainWindow();
  // Equal start values make the final comparison fail if the action never gets as far as reading
  // the scroll bar.
  int before = -1, after = -1;
  bool dialogOpen = false;
  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Click(9);
    THelpWindow* window = THelpWindow::Existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    QScrollBar* bar = window->Browser()->verticalScrollBar();
    before = bar->value();
    // Through the window system, where a modal loop holds back what it blocks.
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    after = bar->value();
    dialogOpen = dialog.IsRunning();
    dialog.Click(IDC_CONTINUE);
  });
  EXPECT_EQ(RunStopDialog(Item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 2, 0), 7),
            kStopContinue);
  SetHelpViewer(recording);
  // The help window outlives the dialog, so it is hidden here rather than left on screen for later
  // tests.
  THelpWindow::Existing()->hide();
  EXPECT_TRUE(dialogOpen);
  EXPECT_GT(after, before);
}

}  // namespace
