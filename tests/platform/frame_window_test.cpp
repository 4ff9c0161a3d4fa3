/*
 * Builds frame windows with a menu template made in code and checks the Qt menus, the commands
 * they send, the enablers that set their state, and the system metrics used to size a window. An
 * action carries its command number as data, which is how a test gets from a number to an item.
 * The window's flags take effect on the items through the enablers, so a test sets the flags first
 * and then drops the menu down.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "platform/gui/command_enabler.h"
#include "platform/gui/frame_window.h"
#include "platform/gui/system_metrics.h"

namespace {

// The text may hold a tab character; what follows it is the key shown beside the label.
TMenuItemTemplate Item(std::string text, int id) {
  TMenuItemTemplate item;
  item.Text = std::move(text);
  item.Id = id;
  return item;
}
TMenuItemTemplate Separator() {
  TMenuItemTemplate item;
  item.Separator = true;
  return item;
}
TMenuItemTemplate Popup(std::string text, std::vector<TMenuItemTemplate> items,
                        bool rightJustify = false) {
  TMenuItemTemplate popup;
  popup.Text = std::move(text);
  popup.RightJustify = rightJustify;
  popup.Items = std::move(items);
  return popup;
}

const TMenuTemplate& TestMenu() {
  // Made at the first call and kept until the program ends, so the returned reference stays good
  // for any window.
  static const TMenuTemplate menu{
      "MENU_T",
      {Popup("&File", {Item("&Open...\tCtrl+O", 24332), Separator(), Item("E&xit\tCtrl+X", 24338)}),
       Popup("&Log", {Item("S&tart\tEnter", 2602), Item("&Options", 102)}),
       Popup("&Help", {Item("&Contents\tF1", 24404)}, true)}};
  return menu;
}

class TMenuWindow : public TFrameWindow {
 public:
  TMenuWindow() : TFrameWindow(nullptr, "Menus") { AssignMenu(TestMenu()); }
  bool Running = false;
  bool Checked = false;
  std::vector<unsigned> Commands;

  void CmOpen() { Commands.push_back(24332); }
  void CmStart() { Commands.push_back(2602); }
  void CeOpen(TCommandEnabler& ce) { ce.Enable(!Running); }
  void CeStart(TCommandEnabler& ce) {
    ce.SetText(Running ? "Stop Activity...\tEnter" : "Start Activity\tEnter");
  }
  void CeOptions(TCommandEnabler& ce) { ce.SetCheck(Checked ? BF_CHECKED : BF_UNCHECKED); }
  // It does nothing, but its table entry matters: an item without a command handler is shown
  // disabled.
  void CmOptions() {}

 protected:
  const TResponseTable& GetResponseTable() const override {
    // There is no entry for 24338, and the enabler test counts on that when it expects Exit to be
    // disabled.
    static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                      {
                                          EV_COMMAND(24332, &TMenuWindow::CmOpen),
                                          EV_COMMAND_ENABLE(24332, &TMenuWindow::CeOpen),
                                          EV_COMMAND(2602, &TMenuWindow::CmStart),
                                          EV_COMMAND_ENABLE(2602, &TMenuWindow::CeStart),
                                          EV_COMMAND(102, &TMenuWindow::CmOptions),
                                          EV_COMMAND_ENABLE(102, &TMenuWindow::CeOptions),
                                      });
    return table;
  }
};

QMenu* FindMenu(const TWindow& window, const QString& title) {
  // The search goes through menus at any depth and compares the title with its ampersand. The
  // result is null if there is no such menu.
  for (QMenu* menu : window.GetHandle()->findChildren<QMenu*>()) {
    if (menu->title() == title)
      return menu;
  }
  return nullptr;
}

QAction* FindAction(QMenu& menu, unsigned id) {
  for (QAction* action : menu.actions()) {
    // Separators are passed over because an action without data reads as number 0.
    if (!action->isSeparator() && action->data().toUInt() == id)
      return action;
  }
  return nullptr;
}

// Drops the menu down as a click on the bar would, and closes it again.
void DropDown(QMenu& menu) {
  // Unlike exec, popup returns at once. It makes the menu announce that it is about to show, which
  // is the moment for bringing its items up to date.
  menu.popup(QPoint(0, 0));
  menu.hide();
}

TEST(FrameWindowTest, TheMenuBarFollowsTheTemplate) {
  TMenuWindow window;
  ASSERT_TRUE(window.Create());
  QMenu* file = FindMenu(window, "&File");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_EQ(file->actions()[0]->text(), "&Open...\tCtrl+O");
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(file->actions()[2]->data().toUInt(), 24338u);
}

// The right-justified popup stands at the right end of the same bar, so that
// the Right arrow walks from the first menu to it.
TEST(FrameWindowTest, ARightJustifiedPopupStandsRightOfTheOthersInReachOfTheArrows) {
  TMenuWindow window;
  // Wide enough to leave free space after the menus, so that a popup at the right end can be told
  // from one that simply comes next.
  window.Attr.W = 400;
  window.Attr.H = 200;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  auto* bar = window.GetHandle()->findChild<QMenuBar*>();
  QMenu* file = FindMenu(window, "&File");
  QMenu* help = FindMenu(window, "&Help");
  QMenu* log = FindMenu(window, "&Log");
  ASSERT_TRUE(file && help && log);
  // Something in the corner would not be one of the bar's own actions, and the arrow keys would
  // not walk to it.
  EXPECT_EQ(bar->cornerWidget(Qt::TopRightCorner), nullptr);
  ASSERT_TRUE(bar->actions().contains(help->menuAction()));
  const QRect helpRect = bar->actionGeometry(help->menuAction());
  EXPECT_GT(helpRect.left(), bar->actionGeometry(log->menuAction()).right());
  // A margin of up to 12 pixels is accepted: on a bar 400 pixels wide, a right edge at 388 or
  // beyond passes.
  EXPECT_GE(helpRect.right(), bar->width() - 12);

  bar->setActiveAction(file->menuAction());
  // The limit of four presses makes a bar that never gets to Help fail the test instead of hanging
  // it. The open popup is asked for again in each round, as every step to the right opens another
  // menu.
  for (int i = 0; i < 4 && bar->activeAction() != help->menuAction(); ++i) {
    QWidget* open = QApplication::activePopupWidget();
    ASSERT_NE(open, nullptr);
    QTest::keyClick(open, Qt::Key_Right);
  }
  EXPECT_EQ(bar->activeAction(), help->menuAction());
  // A popup left open would stay the active one for the tests that follow.
  if (QWidget* open = QApplication::activePopupWidget())
    open->close();
}

TEST(FrameWindowTest, EnablersSetTheItemsBeforeTheMenuDropsDown) {
  TMenuWindow window;
  ASSERT_TRUE(window.Create());
  QMenu* file = FindMenu(window, "&File");
  QMenu* log = FindMenu(window, "&Log");
  ASSERT_TRUE(file && log);
  QAction* open = FindAction(*file, 24332);
  QAction* exit = FindAction(*file, 24338);
  QAction* start = FindAction(*log, 2602);
  QAction* options = FindAction(*log, 102);

  window.Running = true;
  window.Checked = true;
  DropDown(*file);
  DropDown(*log);
  EXPECT_FALSE(open->isEnabled());
  EXPECT_FALSE(exit->isEnabled());  // no handler
  EXPECT_EQ(start->text(), "Stop Activity...\tEnter");
  EXPECT_TRUE(options->isChecked());

  // The second round turns both flags back, which shows that the enablers run at each drop and not
  // just at the first.
  window.Running = false;
  window.Checked = false;
  DropDown(*file);
  DropDown(*log);
  EXPECT_TRUE(open->isEnabled());
  EXPECT_EQ(start->text(), "Start Activity\tEnter");
  EXPECT_FALSE(options->isChecked());
}

TEST(FrameWindowTest, AChosenItemSendsItsCommand) {
  TMenuWindow window;
  ASSERT_TRUE(window.Create());
  // Qt ignores trigger on a disabled action, so this also needs the items to be enabled before any
  // menu has been dropped down.
  FindAction(*FindMenu(window, "&Log"), 2602)->trigger();
  FindAction(*FindMenu(window, "&File"), 24332)->trigger();
  EXPECT_EQ(window.Commands, (std::vector<unsigned>{2602, 24332}));
}

TEST(FrameWindowTest, SizeFromTheMetricsLeavesTheClientAreaAskedFor) {
  // The main window's formula: a client of 200 x 50 below the menu bar.
  TMenuWindow window;
  window.Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // The outer size is the client size plus what surrounds it: two borders across, and caption,
  // menu bar and two borders down. With borders of 1 pixel the width would be 202.
  window.Attr.W = 200 + 2 * GetSystemMetrics(SM_CXBORDER);
  window.Attr.H = 50 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                  2 * GetSystemMetrics(SM_CYBORDER);
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  EXPECT_EQ(window.GetClientRect(), TRect(0, 0, 200, 50));
}

TEST(FrameWindowTest, TheScreenSizeCanBeSetForTests) {
  SetScreenSizeForTesting(TSize(640, 480));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  // Takes the set size away again. Otherwise later tests in the same process would go on seeing a
  // screen of 640 x 480.
  SetScreenSizeForTesting(std::nullopt);
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

}  // namespace
