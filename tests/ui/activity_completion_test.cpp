// The activity edits of Activity Stopped and Enter New offer the log's recent
// texts as the user types, and tell the bytes left of the 254.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest/QTest>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit_assist.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class ActivityCompletionTest : public UiFixture {
 protected:
  // Builds the log through the store, then clears LogOptions, so the window has to find the log
  // through the settings file and not through what the helpers left in memory.
  void SetUp() override {
    Path = CreateLog("work.kvo", "Website", "Ann");
    AppendEntries({
        MakeEntry(1, 3, 1995, 9, 0, 10, 0, "Client A: design"),
        MakeEntry(1, 3, 1995, 11, 0, 12, 0, "Client B: build"),
        MakeEntry(2, 3, 1995, 8, 0, 9, 0, "Client A: review"),
        MakeEntry(2, 3, 1995, 9, 0, 9, 30, "Reading"),
        MakeEntry(28, 2, 1995, 9, 0, 9, 30, "Client A: old, typed in late"),
    });
    ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + Path + "\n");
    LogOptions = TLogOptions();
    Window = StartMainWindow();
  }

  // Chooses the `row`-th completion shown, with the keys.
  static void Choose(TDialogDriver& dialog, int id, int row) {
    auto* completer = dialog.Dialog().GetDlgItemHandle(id)->findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    QWidget* popup = completer->popup();
    // Takes row + 1 presses, as the first Down only enters the list: row 0 needs one, row 2 needs
    // three.
    for (int i = 0; i <= row; ++i)
      QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  }

  std::string Path;
  std::unique_ptr<TMainWindow> Window;
};

TEST_F(ActivityCompletionTest, StopDialogOffersRecentTextsThenCategoriesAndCountsBytes) {
  // The first command starts an activity; the same command sent again below stops it and opens the
  // dialog.
  SendCommand(*Window, IDM_START_STOP);
  TDialogScript script;
  Texts afterCl, afterClientA;
  std::string leftEmpty, leftTyped, leftChosen, chosen;
  // The texts are saved while the dialog is open and compared after it has closed, when its
  // widgets can no longer be asked.
  script.Then([&](TDialogDriver& dialog) {
    QWidget& edit = *dialog.Dialog().GetDlgItemHandle(IDC_STOPPED_ACTIVITY);
    leftEmpty = BytesLeftText(edit);
    dialog.Type(IDC_STOPPED_ACTIVITY, "cl");
    afterCl = ShownCompletions(edit);
    leftTyped = BytesLeftText(edit);
    // Typed after the "cl" already there, so the edit now holds "client a".
    dialog.Type(IDC_STOPPED_ACTIVITY, "ient a");
    afterClientA = ShownCompletions(edit);
    Choose(dialog, IDC_STOPPED_ACTIVITY, 0);
    chosen = dialog.GetText(IDC_STOPPED_ACTIVITY);
    leftChosen = BytesLeftText(edit);
    dialog.Click(IDOK);
  });
  SendCommand(*Window, IDM_START_STOP);

  EXPECT_EQ(leftEmpty, "254 bytes left");
  // Newest first by the entry's date, not by the order of storing: the one of 28 February was
  // appended last but comes after those of March. The categories, each text up to its colon,
  // follow.
  EXPECT_EQ(afterCl, (Texts{"Client A: review", "Client B: build", "Client A: design",
                            "Client A: old, typed in late", "Client A: ", "Client B: "}));
  EXPECT_EQ(leftTyped, "252 bytes left");
  EXPECT_EQ(afterClientA, (Texts{"Client A: review", "Client A: design",
                                 "Client A: old, typed in late", "Client A: "}));
  EXPECT_EQ(chosen, "Client A: review");
  // "Client A: review" is 16 bytes, and 254 - 16 = 238.
  EXPECT_EQ(leftChosen, "238 bytes left");
  // Reads the header again, so the position used on the next line includes the entry just stored.
  OpenLog(Path);
  TLogReader reader(Path, LogOptions.RunningEntryPos - 45);  // the entry just stored
  const auto stored = reader.Read();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Activity, "Client A: review");
}

TEST_F(ActivityCompletionTest, EnterNewOffersThemTooAndLineBreaksCountTwoBytes) {
  TDialogScript script;
  Texts shown;
  std::string left;
  script.Then([&](TDialogDriver& dialog) {
    QWidget& edit = *dialog.Dialog().GetDlgItemHandle(IDC_ENTRY_ACTIVITY);
    dialog.Type(IDC_ENTRY_ACTIVITY, "RE");
    shown = ShownCompletions(edit);
    dialog.Type(IDC_ENTRY_ACTIVITY, "x\ny");  // Ctrl+Enter: a line break
    left = BytesLeftText(edit);
    // The text with a line break matches no earlier entry, so nothing is offered any more.
    EXPECT_EQ(ShownCompletions(edit), Texts{});
    dialog.End(IDCANCEL);
  });
  SendCommand(*Window, IDM_ENTER_NEW);
  // Case is ignored, but the match must be at the start: "Client A: review" also contains "re" and
  // is not offered.
  EXPECT_EQ(shown, Texts{"Reading"});
  EXPECT_EQ(left, "248 bytes left");  // R E x CR LF y
}

}  // namespace
