/*
 * Shows real Qt message boxes through the Win32-style MessageBox call and checks buttons, icon,
 * default button, parent and result code. MessageBox blocks until the box closes, so ShowAndPress
 * queues a timer beforehand that records the open box and then presses a button. The table test
 * runs this for several flag combinations and last asks for the answers given when no box is
 * shown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/core/message_box.h"
#include "platform/gui/frame_window.h"
#include "platform/gui/message_box_qt.h"

namespace {

// Filled while the box is open, so the checks need not touch the box after MessageBox has
// returned.
struct TShown {
  QString Title, Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QStringList Buttons;
  QWidget* Parent = nullptr;
  QString Default;
};

// Shows one box through the Qt implementation and presses the button with
// that text once it is up.
int ShowAndPress(HWND owner, unsigned type, const QString& press, TShown& shown) {
  // Keeps the handler that was installed before, so it can be put back once the box has closed and
  // later tests find it unchanged.
  const TMessageBoxHandler previous = SetMessageBoxHandler(nullptr);
  InstallQtMessageBox();
  // Must be queued before MessageBox is called; it fires inside the box's own event loop. The
  // captured locals are still alive then, because this function is waiting in that call.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = {box->windowTitle(), box->text(), box->icon(), {}, box->parentWidget(), {}};
    if (box->defaultButton())
      shown.Default = box->defaultButton()->text().remove(QLatin1Char('&'));
    QAbstractButton* target = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      // Button texts may carry an ampersand that marks the shortcut key; it is removed so plain
      // names can be compared.
      shown.Buttons << button->text().remove(QLatin1Char('&'));
      if (button->text().remove(QLatin1Char('&')) == press)
        target = button;
    }
    if (target) {
      target->click();
    } else {
      // No button has the wanted text: the box is closed anyway, or the modal call would go on
      // waiting.
      box->reject();
    }
  });
  const int result = MessageBox(owner, "You have filled the log file!", "Error", type);
  SetMessageBoxHandler(previous);
  return result;
}

TEST(MessageBoxQtTest, ButtonsIconsAndResultsAreWin32s) {
  struct TCase {
    unsigned Type;
    QString Press;
    int Result;
    QMessageBox::Icon Icon;
    int ButtonCount;
    QString Default;
  };
  // The fourth case differs from the third only in MB_DEFBUTTON2: the default moves from Yes to
  // No, but pressing Yes still returns IDYES. Types without an icon flag expect no icon.
  const TCase cases[] = {
      {MB_OK | MB_ICONSTOP, "OK", IDOK, QMessageBox::Critical, 1, "OK"},
      {MB_YESNO | MB_ICONINFORMATION, "No", IDNO, QMessageBox::Information, 2, "Yes"},
      {MB_YESNO, "Yes", IDYES, QMessageBox::NoIcon, 2, "Yes"},
      {MB_YESNO | MB_DEFBUTTON2, "Yes", IDYES, QMessageBox::NoIcon, 2, "No"},
      {MB_OKCANCEL | MB_ICONEXCLAMATION, "Cancel", IDCANCEL, QMessageBox::Warning, 2, "OK"},
      {MB_YESNOCANCEL | MB_ICONQUESTION, "Cancel", IDCANCEL, QMessageBox::Question, 3, "Yes"},
  };
  TFrameWindow owner(nullptr, "Owner");
  ASSERT_TRUE(owner.Create());
  for (const TCase& c : cases) {
    TShown shown;
    EXPECT_EQ(ShowAndPress(&owner, c.Type, c.Press, shown), c.Result) << c.Type;
    EXPECT_EQ(shown.Title, "Error");
    EXPECT_EQ(shown.Text, "You have filled the log file!");
    EXPECT_EQ(shown.Icon, c.Icon) << c.Type;
    EXPECT_EQ(shown.Buttons.size(), c.ButtonCount) << c.Type;
    EXPECT_EQ(shown.Parent, owner.GetHandle());
    EXPECT_EQ(shown.Default, c.Default) << c.Type;
  }
  // Nobody to press a button: the default answers.
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNO), IDYES);
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNO | MB_DEFBUTTON2), IDNO);
}

}  // namespace
