/*
 * Tests how key presses become commands, first in the lookup and then in a live window.
 * MatchAccelerator is called directly with key events and a table like that of the main window.
 * TKeyWindow then assigns the same table and records the commands that reach its handlers, so the
 * tests can see which keys were taken, in which order, and whether an unavailable command or
 * another window's key was left alone.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "platform/gui/accelerator_keys.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/frame_window.h"

namespace {

using TKind = TAcceleratorTemplate::TKind;

// The main window's table.
const std::vector<TAcceleratorTemplate>& MainTable() {
  // A CharCode row holds the control character that Ctrl and a letter produce, which is the
  // letter's place in the alphabet: O is the 15th, so Ctrl+O matches 15, and X gives 24.
  // VirtualKey rows name the key itself.
  static const std::vector<TAcceleratorTemplate> table{
      {TKind::CharCode, 15, 24332},         {TKind::CharCode, 24, 24338},
      {TKind::VirtualKey, VK_RETURN, 2602}, {TKind::VirtualKey, VK_INSERT, 2601},
      {TKind::CharCode, 12, 2605},          {TKind::CharCode, 9, 2604},
      {TKind::VirtualKey, VK_F1, 24404},    {TKind::VirtualKey, VK_DELETE, 26100},
  };
  return table;
}

TEST(AcceleratorTest, KeysFindTheirCommands) {
  struct TCase {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Command;  // 0 for none
  };
  const TCase cases[] = {
      {Qt::Key_O, Qt::ControlModifier, 24332},
      {Qt::Key_X, Qt::ControlModifier, 24338},
      {Qt::Key_L, Qt::ControlModifier, 2605},
      {Qt::Key_I, Qt::ControlModifier, 2604},
      {Qt::Key_Tab, Qt::NoModifier, 2604},  // Tab is character code 9 as well
      {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, 2604},
      {Qt::Key_Return, Qt::NoModifier, 2602},
      {Qt::Key_Enter, Qt::KeypadModifier, 2602},  // the keypad's Enter is VK_RETURN too
      {Qt::Key_Insert, Qt::NoModifier, 2601},
      {Qt::Key_Delete, Qt::NoModifier, 26100},
      {Qt::Key_F1, Qt::NoModifier, 24404},
      {Qt::Key_Return, Qt::ShiftModifier, 0},
      {Qt::Key_O, Qt::NoModifier, 0},
      {Qt::Key_O, Qt::ControlModifier | Qt::AltModifier, 0},
      {Qt::Key_F2, Qt::NoModifier, 0},
  };
  for (const TCase& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
    EXPECT_EQ(MatchAccelerator(MainTable(), event).value_or(0), c.Command)
        << "key " << std::hex << c.Key << " modifiers " << c.Modifiers;
  }
}

class TKeyWindow : public TFrameWindow {
 public:
  TKeyWindow() : TFrameWindow(nullptr, "Keys") { AssignAccelerators(MainTable()); }
  // Read by CeInformation whenever the window asks if 2604 is available, so a test can switch the
  // command off and on.
  bool InformationAvailable = true;
  std::vector<unsigned> Commands;

  void CmInformation() { Commands.push_back(2604); }
  void CeInformation(TCommandEnabler& ce) { ce.Enable(InformationAvailable); }
  void CmStart() { Commands.push_back(2602); }

 protected:
  const TResponseTable& GetResponseTable() const override {
    // Links to the table of TFrameWindow, so the base class's responses stay reachable. The two
    // rows for 2604 pair the command with its enabler; 2602 has none and is available through its
    // handler alone.
    static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                      {
                                          EV_COMMAND(2604, &TKeyWindow::CmInformation),
                                          EV_COMMAND_ENABLE(2604, &TKeyWindow::CeInformation),
                                          EV_COMMAND(2602, &TKeyWindow::CmStart),
                                      });
    return table;
  }
};

TEST(AcceleratorTest, TheTableActsBeforeTheFocusedControl) {
  TKeyWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  // The client widget is the parent and deletes the button, so the test does not.
  auto* button = new QPushButton("Start", window.GetClientHandle());
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  button->show();
  // The button must have the focus, since Return and Tab are keys that a focused control or Qt's
  // focus handling could otherwise use first.
  button->setFocus();

  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Tab);
  EXPECT_EQ(window.Commands, (std::vector<unsigned>{2602, 2604}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(window.GetHandle()->focusWidget(), button);  // Tab did not move the focus
}

TEST(AcceleratorTest, TheKeyOfAnUnavailableCommandDoesNothing) {
  TKeyWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  window.InformationAvailable = false;
  QTest::keyClick(window.GetClientHandle(), Qt::Key_I, Qt::ControlModifier);
  // Commands without a handler (F1 here) are unavailable too.
  QTest::keyClick(window.GetClientHandle(), Qt::Key_F1);
  EXPECT_TRUE(window.Commands.empty());
  // The same key has to work once the command is available, which shows that the empty list above
  // was not due to a key that never arrived.
  window.InformationAvailable = true;
  QTest::keyClick(window.GetClientHandle(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(window.Commands, (std::vector<unsigned>{2604}));
}

TEST(AcceleratorTest, KeysOfAnotherWindowAreNotTaken) {
  TKeyWindow window;
  ASSERT_TRUE(window.Create());
  TFrameWindow other(nullptr, "Other");
  ASSERT_TRUE(other.Create());
  // Return is a key that TKeyWindow has a handler for, so a table applied across windows would
  // record 2602 here.
  QTest::keyClick(other.GetClientHandle(), Qt::Key_Return);
  EXPECT_TRUE(window.Commands.empty());
}

}  // namespace
