#include <gtest/gtest.h>

#include "platform/testing/dialog_driver.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/stop_dialog.h"

namespace {

constexpr int kActivityEdit = 125;

class StopDialogTest : public UiFixture {
 protected:
  TLogItem item = MakeEntry(2, 3, 1995, 9, 14, 9, 14, "previous text");
};

TEST_F(StopDialogTest, HelpLeavesTheDialogOpenWithItsText) {
  auto owner = StartMainWindow();
  TDialogScript script;
  bool still_open = false;
  std::string text;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Type(kActivityEdit, "half done");
    dialog.Click(9);
    still_open = dialog.IsRunning();
    text = dialog.GetText(kActivityEdit);
    dialog.Click(IDCANCEL);
  });
  EXPECT_EQ(RunStopDialog(item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 2, 30), 7),
            kStopCancel);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(text, "half done");
  EXPECT_EQ(LastHelpContext(), 1003u);
  // Cancel keeps the old text; the stop time has lost its seconds.
  EXPECT_EQ(item.Activity, "previous text");
  EXPECT_EQ(item.StopTime, TLogTime::FromLocal(2, 3, 1995, 10, 2, 0));
}

TEST_F(StopDialogTest, TheActivityHoldsWhatARecordCanStore) {
  auto owner = StartMainWindow();
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    dialog.Type(kActivityEdit, std::string(300, 'x'));
    dialog.Click(IDOK);
  });
  EXPECT_EQ(RunStopDialog(item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 0, 0), 1),
            kStopOk);
  EXPECT_EQ(item.Activity, std::string(254, 'x'));
}

TEST_F(StopDialogTest, EscapeCancels) {
  auto owner = StartMainWindow();
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.PressKey(VK_ESCAPE); });
  EXPECT_EQ(RunStopDialog(item, owner.get(), TLogTime::FromLocal(2, 3, 1995, 10, 0, 0), 1),
            kStopCancel);
  EXPECT_EQ(script.LeftOpen(), 0);
}

}  // namespace
