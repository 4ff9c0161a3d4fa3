/*
 * Sends messages to a base window and a window derived from it, and checks which handlers run.
 * Each of the two classes builds a static table of rows linked to its parent's table, so a search
 * goes through the derived rows before the base rows. Handlers leave a line in Calls, and the
 * tests compare that list with the expected one. Other tests cover results handed back through
 * SendMessage, ids of registered message names and the enabled state of commands.
 */
#include <gtest/gtest.h>

#include "platform/gui/command_enabler.h"
#include "platform/gui/window.h"

namespace {

class TBaseWindow : public TWindow {
 public:
  using TWindow::TWindow;
  std::vector<std::string> Calls;

  void CmShared() { Calls.push_back("base shared"); }
  void CmBaseOnly() { Calls.push_back("base only"); }
  void CeBaseOnly(TCommandEnabler& ce) { ce.Enable(false); }

 protected:
  const TResponseTable& GetResponseTable() const override {
    // The call to the parent's table must be qualified: a plain GetResponseTable() would be
    // virtual and re-enter this function while the static is still being built.
    static const TResponseTable table(&TWindow::GetResponseTable(),
                                      {
                                          EV_COMMAND(10, &TBaseWindow::CmShared),
                                          EV_COMMAND(11, &TBaseWindow::CmBaseOnly),
                                          EV_COMMAND_ENABLE(11, &TBaseWindow::CeBaseOnly),
                                      });
    return table;
  }
};

class TDerivedWindow : public TBaseWindow {
 public:
  using TBaseWindow::TBaseWindow;

  void CmShared() { Calls.push_back("derived shared"); }
  void EvListDoubleClick() { Calls.push_back("double click"); }
  LRESULT EvNamed(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
  void EvSize(unsigned kind, const TSize& size) {
    Calls.push_back("size " + std::to_string(kind) + " " + std::to_string(size.cx) + "x" +
                    std::to_string(size.cy));
  }

 protected:
  const TResponseTable& GetResponseTable() const override {
    static const TResponseTable table(
        &TBaseWindow::GetResponseTable(),
        {
            EV_COMMAND(10, &TDerivedWindow::CmShared),
            EV_CHILD_NOTIFY(9091, LBN_DBLCLK, &TDerivedWindow::EvListDoubleClick),
            EV_REGISTERED("KESTRAVO_TEST_MESSAGE", &TDerivedWindow::EvNamed),
            EV_WM_SIZE(&TDerivedWindow::EvSize),
        });
    return table;
  }
};

TEST(ResponseTableTest, DerivedRowsComeFirstAndBaseRowsAreInherited) {
  TDerivedWindow window(nullptr);
  // CmShared is not virtual, so the derived answer comes from the order of the rows alone. Id 11
  // has no derived row and falls through to the base table.
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(10, 0));
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(11, 0));
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"derived shared", "base only"}));
}

TEST(ResponseTableTest, ControlNotificationsReachOnlyTheirOwnRow) {
  TDerivedWindow window(nullptr);
  // A double click is no click: it must not run the command of that id.
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(9091, LBN_DBLCLK));
  // Id 10 has a command row but no notification row, so nothing is logged.
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(10, LBN_DBLCLK));
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"double click"}));
}

TEST(ResponseTableTest, SendMessageAnswersWithTheHandlersResult) {
  TDerivedWindow window(nullptr);
  const TMsgId id = RegisterWindowMessage("KESTRAVO_TEST_MESSAGE");
  EXPECT_EQ(SendMessage(&window, id, 40, 2), 42);
  EXPECT_EQ(SendMessage(nullptr, id, 40, 2), 0);
  // SIZE_MAXIMIZED is 2, and the low and high words of the LPARAM carry width and height.
  window.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200));
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"size 2 300x200"}));
}

TEST(ResponseTableTest, RegisteredMessagesKeepOneIdPerName) {
  const TMsgId first = RegisterWindowMessage("WM_NEWENTRY");
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("WM_NEWENTRY"), first);
  EXPECT_EQ(RegisterWindowMessage("wm_newentry"), first);
  EXPECT_NE(RegisterWindowMessage("WM_OTHERENTRY"), first);
}

TEST(ResponseTableTest, EnablersDecideAndUnhandledCommandsAreUnavailable) {
  TDerivedWindow window(nullptr);
  struct TCase {
    unsigned Id;
    bool Enabled;
  };
  // Id 10 has a handler and no enabler, 11 has an inherited enabler that says no, and 12 has no
  // handler at all.
  for (const TCase& c : {TCase{10, true}, TCase{11, false}, TCase{12, false}}) {
    TCommandEnabler enabler(c.Id);
    window.EvCommandEnable(enabler);
    EXPECT_EQ(enabler.IsEnabled(), c.Enabled) << "command " << c.Id;
  }
}

}  // namespace
