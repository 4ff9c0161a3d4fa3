// The tray icon of the main window: its tooltip, images and menu, and the
// settings that turn it off and send the closed window to it.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>

#include "log/log_options.h"
#include "log/log_store.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/activity_tray.h"

namespace {

class ActivityTrayTest : public UiFixture {
 protected:
  // A log with half an hour stored for today (8:00 to 8:30 on 2 March 1995),
  // opened by the window at start-up.
  std::unique_ptr<TMainWindow> StartOnLogWithToday(const std::string& settings = {}) {
    CreateLog("work.kvo", "Website", "Ann");
    AppendLogEntry(MakeEntry(1, 3, 1995, 8, 0, 12, 0, "Yesterday"));
    AppendLogEntry(MakeEntry(2, 3, 1995, 8, 0, 8, 30, "Mail"));
    WriteFileBytes(Dir.File("KESTRAVO.INI"), "[Activity Logger]\nHaveFile=1\nLastFile=" +
                                                 LogOptions.FileName + "\n" + settings);
    LogOptions = TLogOptions();
    return StartMainWindow();
  }
  static QAction* Item(TActivityTray& tray, unsigned id) {
    for (QAction* action : tray.Icon().Menu().actions()) {
      if (!action->isSeparator() && action->data().toUInt() == id)
        return action;
    }
    return nullptr;
  }
  static QImage IconImage(TActivityTray& tray) {
    return tray.Icon().Handle().icon().pixmap(16, 16).toImage();
  }
};

TEST_F(ActivityTrayTest, TheTipTellsTheProjectTheTimeSoFarAndTodaysTotal) {
  auto window = StartOnLogWithToday();
  TActivityTray* tray = window->GetTray();
  ASSERT_NE(tray, nullptr);
  Clock.Set(2, 3, 1995, 9, 0, 0);
  tray->Refresh();
  EXPECT_EQ(tray->Icon().GetTip(), "Website\nIdle\nToday 0:30");

  SendCommand(*window, IDM_START_STOP);
  Clock.Set(2, 3, 1995, 10, 45, 0);
  window->HandleMessage(WM_TIMER, 1);
  EXPECT_EQ(tray->Icon().GetTip(), "Website\nTiming 1:45 since 09:00 AM\nToday 2:15");

  // The stored entry counts once, read afresh from the log.
  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    dialog.Type(IDC_STOPPED_ACTIVITY, "Design");
    dialog.Click(IDOK);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(tray->Icon().GetTip(), "Website\nIdle\nToday 2:15");

  // A new day starts from nothing.
  Clock.Set(3, 3, 1995, 8, 0, 0);
  tray->Refresh();
  EXPECT_EQ(tray->Icon().GetTip(), "Website\nIdle\nToday 0:00");

  SendCommand(*window, IDM_FILE_CLOSE);
  EXPECT_EQ(tray->Icon().GetTip(), "Activity Log\nNo log open");
}

TEST_F(ActivityTrayTest, TheImageShowsWhetherAnActivityIsTimed) {
  auto window = StartOnLogWithToday();
  TActivityTray& tray = *window->GetTray();
  const QImage idle = IconImage(tray);
  ASSERT_FALSE(idle.isNull());
  SendCommand(*window, IDM_START_STOP);
  const QImage running = IconImage(tray);
  EXPECT_NE(running, idle);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) { dialog.Click(IDCANCEL); });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_EQ(LogOptions.Running, 0);
  EXPECT_EQ(IconImage(tray), idle);
}

TEST_F(ActivityTrayTest, TheMenuFollowsTheWindowsCommands) {
  auto window = StartOnLogWithToday();
  TActivityTray& tray = *window->GetTray();
  tray.Icon().UpdateMenu();
  QAction* startStop = Item(tray, IDM_START_STOP);
  ASSERT_NE(startStop, nullptr);
  ASSERT_NE(Item(tray, IDM_LIST_EDIT), nullptr);
  ASSERT_NE(Item(tray, IDM_SHOW_MAIN_WINDOW), nullptr);
  ASSERT_NE(Item(tray, IDM_EXIT), nullptr);
  EXPECT_EQ(startStop->text().toStdString(), "Start Activity");
  EXPECT_TRUE(startStop->isEnabled());

  startStop->trigger();
  EXPECT_EQ(LogOptions.Running, 1);
  tray.Icon().UpdateMenu();
  EXPECT_EQ(startStop->text().toStdString(), "Stop Activity...");

  window->ShowWindow(SW_MINIMIZE);
  Item(tray, IDM_SHOW_MAIN_WINDOW)->trigger();
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_FALSE(window->IsIconic());

  // While a dialog is open the menu offers nothing and does nothing.
  TDialogScript script;
  bool enabledInDialog = true;
  script.Then([&](TDialogDriver& dialog) {
    tray.Icon().UpdateMenu();
    enabledInDialog = Item(tray, IDM_EXIT)->isEnabled() || startStop->isEnabled();
    startStop->trigger();
    dialog.Click(IDCANCEL);
  });
  SendCommand(*window, IDM_START_STOP);
  EXPECT_FALSE(enabledInDialog);
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(LogOptions.Running, 0);

  SendCommand(*window, IDM_FILE_CLOSE);
  tray.Icon().UpdateMenu();
  EXPECT_FALSE(startStop->isEnabled());
  EXPECT_FALSE(Item(tray, IDM_LIST_EDIT)->isEnabled());
  EXPECT_TRUE(Item(tray, IDM_EXIT)->isEnabled());
}

TEST_F(ActivityTrayTest, ASettingTurnsTheIconOff) {
  EXPECT_EQ(StartOnLogWithToday("TrayIcon=0\n")->GetTray(), nullptr);
}

// Offscreen there is no tray to come back from, so the close box closes even
// when the settings ask for the tray.
TEST_F(ActivityTrayTest, TheCloseBoxClosesWhenThereIsNoTray) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  // Closed by its own message, the window is deleted once that is done.
  TMainWindow* window = StartOnLogWithToday("CloseToTray=1\n").release();
  window->HandleMessage(WM_CLOSE);
  EXPECT_FALSE(window->IsWindow());
  DeleteClosedWindows();
}

}  // namespace
