// Every item of both menus and every key of both accelerator tables, chosen
// as a user chooses them: through the menu (its enablers run as it drops
// down) or as a key pressed in the window, with the dialogs that open
// answered. Each must do what its command does.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QtTest/QTest>
#include <functional>
#include <set>

#include "log/log_options.h"
#include "log/log_store.h"
#include "platform/resources/resource.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/report_window.h"

namespace {

// Drops down the menu that holds command `id`, then chooses the item; false
// when the item was unavailable.
bool ChooseMenuItem(TWindow& window, unsigned id) {
  for (QMenu* menu : window.GetHandle()->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      // Separators and items that open a submenu carry no command of their own, so the comparison
      // is left to plain items. The command number is kept in the action's data.
      if (action->isSeparator() || action->menu() || action->data().toUInt() != id)
        continue;
      // The order matters: popping the menu up brings the enabled state up to date, and only then
      // is it worth reading. The menu is hidden again before the command runs, so no open popup
      // stands in the way of a dialog the command shows.
      menu->popup(QPoint(0, 0));
      menu->hide();
      if (!action->isEnabled())
        return false;
      action->trigger();
      return true;
    }
  }
  // An id that no menu holds fails the test at once. Without this, a test that expects false for
  // an unavailable item would also pass for a mistyped id.
  ADD_FAILURE() << "no menu item " << id;
  return false;
}

std::vector<unsigned> MenuCommands(std::string_view name) {
  // Collects the ids depth first, in menu order. Popups contribute their items but no id of their
  // own, and separators are left out. The lambda sits in a std::function because it has to call
  // itself.
  std::vector<unsigned> ids;
  std::function<void(const std::vector<TMenuItemTemplate>&)> walk =
      [&](const std::vector<TMenuItemTemplate>& items) {
        for (const TMenuItemTemplate& item : items) {
          if (item.IsPopup()) {
            walk(item.Items);
          } else if (!item.Separator) {
            ids.push_back(static_cast<unsigned>(item.Id));
          }
        }
      };
  // The result is dereferenced straight away, so the name has to be that of an existing menu
  // template.
  walk(FindMenuTemplate(name)->Popups);
  return ids;
}

// Gives each test a main window that has reopened a log of two entries, with no activity running.
class MenuWalkTest : public UiFixture {
 protected:
  void SetUp() override {
    Path = CreateLog("walk.kvo", "Walk", "Ann");
    // The later day, 3 March, is stored before 2 March, so the Sort command has something to swap.
    AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "second"),
                   MakeEntry(2, 3, 1995, 9, 0, 10, 0, "first")});
    // The stopped state is written into the log itself, so the window finds no activity to resume
    // when it reopens the file.
    LogOptions.Running = 0;
    ASSERT_TRUE(SaveRunState(TLogItem()).Ok());
    WriteFileBytes(Dir.File("KESTRAVO.INI"),
                   "[Activity Logger]\nHaveFile=1\nLastFile=" + Path + "\n");
    // The options are cleared after the log is written. HaveFile can then be 1 below only because
    // the window read the settings file and opened the log.
    LogOptions = TLogOptions();
    Window = StartMainWindow();
    ASSERT_EQ(LogOptions.HaveFile, 1);
  }

  // What choosing a command led to: the dialogs shown, the file dialogs asked
  // for, the help asked for, and the state afterwards.
  struct TOutcome {
    std::vector<std::string> Dialogs;
    std::size_t FileDialogs = 0;
    // Empty when the choice asked for no help.
    std::optional<THelpRequest> Help;
  };
  // Installs the scripted answers first, then makes the choice, then gathers what was shown.
  // Anything that opens a modal dialog has to go through here, since nobody else would answer it.
  TOutcome Run(const std::function<void()>& choose) {
    TDialogScript dialogs;
    // The tests expect one dialog at most from a choice. The spare answers cancel an unexpected
    // one too, which then appears in Dialogs and fails the comparison.
    for (int i = 0; i < 3; ++i) {
      dialogs.Then([](TDialogDriver& dialog) { dialog.End(IDCANCEL); });
    }
    TFileDialogScript files;  // every file dialog is cancelled
    TOutcome outcome;
    // The help asked for during this choice only, whatever was asked before.
    SetHelpViewer([&outcome](const THelpRequest& request) {
      outcome.Help = request;
      return true;
    });
    choose();
    // The temporary viewer refers to the local outcome, so it is replaced before this function
    // returns.
    SetHelpViewer(RecordingHelpViewer());
    outcome.Dialogs = dialogs.Shown();
    outcome.FileDialogs = files.Shown().size();
    return outcome;
  }

  std::string Path;
  // Tests that choose Exit release this pointer first, because the window then deletes itself and
  // must not be deleted twice.
  std::unique_ptr<TMainWindow> Window;
};

TEST_F(MenuWalkTest, EveryMainMenuItemDoesItsWork) {
  // Ids are noted here as they are tried and compared with the menu template at the end, so a new
  // item in the menu fails the test until it gets a step of its own. Steps that need an open log
  // come before Close, and Exit comes last.
  std::set<unsigned> tried;
  const auto dialogOf = [&](unsigned id) {
    return Run([&] { EXPECT_TRUE(ChooseMenuItem(*Window, id)) << id; }).Dialogs;
  };
  const std::vector<std::string> none;
  EXPECT_EQ(dialogOf(IDM_FILE_NEW), std::vector<std::string>{"New Activity Log"});
  EXPECT_EQ(dialogOf(IDM_FILE_EXPORT), std::vector<std::string>{"Export Log"});
  EXPECT_EQ(dialogOf(IDM_ENTER_NEW), std::vector<std::string>{"Enter New Activity"});
  EXPECT_EQ(dialogOf(IDM_INFORMATION), std::vector<std::string>{"Activity Log Information"});
  EXPECT_EQ(dialogOf(IDM_ABOUT), std::vector<std::string>{"About Activity Log"});
  EXPECT_EQ(dialogOf(IDM_START_EARLIER), std::vector<std::string>{"Started Earlier"});
  EXPECT_EQ(LogOptions.Running, 0);  // cancelled
  EXPECT_EQ(Run([&] { ChooseMenuItem(*Window, IDM_FILE_OPEN); }).FileDialogs, 1u);
  EXPECT_EQ(Run([&] { ChooseMenuItem(*Window, IDM_FILE_SAVE_AS); }).FileDialogs, 1u);
  tried.insert({IDM_FILE_NEW, IDM_FILE_EXPORT, IDM_ENTER_NEW, IDM_INFORMATION, IDM_ABOUT,
                IDM_FILE_OPEN, IDM_FILE_SAVE_AS, IDM_START_EARLIER});

  EXPECT_TRUE(ChooseMenuItem(*Window, IDM_SORT));
  // The two texts are located in the file's bytes, so the new order is checked on disk and not
  // just in memory.
  EXPECT_EQ(ReadFileBytes(Path).find("first") < ReadFileBytes(Path).find("second"), true);
  tried.insert(IDM_SORT);

  for (unsigned id : {IDM_HELP_CONTENTS, IDM_HELP_HOW_TOS, IDM_HELP_WINDOWS, IDM_HELP_DIALOG_BOXES,
                      IDM_HELP_MENUS}) {
    EXPECT_TRUE(Run([&] { ChooseMenuItem(*Window, id); }).Help) << id;
    tried.insert(id);
  }

  // The same item starts and stops. Starting shows no dialog and is chosen directly; stopping asks
  // for the activity's text and therefore goes through Run.
  EXPECT_TRUE(ChooseMenuItem(*Window, IDM_START_STOP));
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(Run([&] { ChooseMenuItem(*Window, IDM_START_STOP); }).Dialogs,
            std::vector<std::string>{"Activity Stopped"});
  EXPECT_EQ(LogOptions.Running, 0);  // cancelled
  tried.insert(IDM_START_STOP);

  EXPECT_TRUE(ChooseMenuItem(*Window, IDM_LIST_EDIT));
  EXPECT_EQ(LogOptions.ListWindowOpen, 1);
  EXPECT_FALSE(ChooseMenuItem(*Window, IDM_LIST_EDIT)) << "one list window at most";
  ChooseMenuItem(*Window->GetListWindow(), IDM_EXIT);  // the list window's Close
  EXPECT_EQ(LogOptions.ListWindowOpen, 0);
  tried.insert(IDM_LIST_EDIT);

  EXPECT_TRUE(ChooseMenuItem(*Window, IDM_REPORT));
  // The report window is picked out of the main window's children by its type, as other kinds of
  // child windows can be among them.
  TReportWindow* report = nullptr;
  for (TWindow* child : Window->GetChildren()) {
    if (auto* found = dynamic_cast<TReportWindow*>(child))
      report = found;
  }
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->IsWindowVisible());
  // 2 and 3 March 1995 are a Thursday and a Friday, so one week holds both.
  EXPECT_EQ(report->GetReport().Entries, 2u) << "both entries lie in the week of the clock";
  ChooseMenuItem(*report, IDM_EXIT);
  // Qt keeps deleteLater requests until an event loop takes them up. The test runs no loop here,
  // so it delivers them by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  tried.insert(IDM_REPORT);

  EXPECT_TRUE(ChooseMenuItem(*Window, IDM_FILE_CLOSE));
  EXPECT_EQ(LogOptions.HaveFile, 0);
  EXPECT_EQ(Window->GetCaption(), "Activity Log");
  tried.insert(IDM_FILE_CLOSE);

  // Exit deletes the window once its command is handled.
  TMainWindow* leaving = Window.release();
  EXPECT_TRUE(ChooseMenuItem(*leaving, IDM_EXIT));
  // After this call the window is gone and the pointer must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The log was closed before Exit, so the settings record that none is open.
  EXPECT_NE(SettingsText().find("HaveFile=0"), std::string::npos);
  tried.insert(IDM_EXIT);

  for (unsigned id : MenuCommands("MENU_1"))
    EXPECT_TRUE(tried.count(id)) << "untried " << id;
}

TEST_F(MenuWalkTest, EveryMainWindowKeyReachesItsCommand) {
  QWidget* keys = Window->GetClientHandle();
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Dialog;  // nullptr: none expected
  } dialogKeys[] = {
      {Qt::Key_Insert, Qt::NoModifier, "Enter New Activity"},
      {Qt::Key_I, Qt::ControlModifier, "Activity Log Information"},
      {Qt::Key_Tab, Qt::NoModifier, "Activity Log Information"},
  };
  for (const auto& k : dialogKeys) {
    const TOutcome outcome = Run([&] { QTest::keyClick(keys, k.Key, k.Modifiers); });
    EXPECT_EQ(outcome.Dialogs, std::vector<std::string>{k.Dialog}) << k.Dialog;
  }
  EXPECT_EQ(Run([&] { QTest::keyClick(keys, Qt::Key_O, Qt::ControlModifier); }).FileDialogs, 1u);
  const TOutcome help = Run([&] { QTest::keyClick(keys, Qt::Key_F1); });
  // Asserted, because the next line dereferences the request.
  ASSERT_TRUE(help.Help);
  EXPECT_EQ(help.Help->Command, HELP_INDEX);

  QTest::keyClick(keys, Qt::Key_Return);
  EXPECT_EQ(LogOptions.Running, 1);
  // The second Return stops the activity and opens its dialog, hence Run; the first one only
  // starts it.
  Run([&] { QTest::keyClick(keys, Qt::Key_Return); });
  EXPECT_EQ(LogOptions.Running, 0);

  QTest::keyClick(keys, Qt::Key_L, Qt::ControlModifier);
  ASSERT_EQ(LogOptions.ListWindowOpen, 1);
  // The key goes to the list window's own client area and closes that window alone. The main
  // window lives on and gets the same key below.
  QTest::keyClick(Window->GetListWindow()->GetClientHandle(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(LogOptions.ListWindowOpen, 0);

  TMainWindow* leaving = Window.release();
  QTest::keyClick(leaving->GetClientHandle(), Qt::Key_X, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The log was still open on leaving, so its path is kept for the next start.
  EXPECT_NE(SettingsText().find("LastFile=" + Path), std::string::npos);
}

}  // namespace
