/*
 * Lets a test act inside a modal dialog whose Execute call is blocking the test itself. The script
 * installs a run hook; each dialog that runs passes through it, takes the next queued action and
 * gets a zero timer, which fires in the dialog's event loop and hands the action a driver. The
 * driver finds controls by template id and sends Qt events straight to the widgets. Actions must
 * be queued before the dialog that needs them runs, and the script must outlive the dialogs it
 * serves.
 */
#include "platform/testing/dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "platform/gui/control_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window_messages.h"
#include "platform/resources/window_styles.h"

namespace {

int QtKeyOf(int virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_HOME:
      return Qt::Key_Home;
    case VK_END:
      return Qt::Key_End;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_UP:
      return Qt::Key_Up;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_F1:
      return Qt::Key_F1;
    default:
      return Qt::Key_unknown;
  }
}

// Letters of either case give the same key, as on a keyboard; the case travels in the event's text
// and the Shift modifier. Other characters, such as "é", have an unknown key and rely on the text
// alone.
int QtKeyOfCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z')
    return Qt::Key_A + static_cast<int>(c - 'a');
  if (c >= 'A' && c <= 'Z')
    return Qt::Key_A + static_cast<int>(c - 'A');
  if (c >= '0' && c <= '9')
    return Qt::Key_0 + static_cast<int>(c - '0');
  if (c == ' ')
    return Qt::Key_Space;
  return Qt::Key_unknown;
}

// Press and release, as the keyboard sends them; the press travels up to the
// dialog when the control leaves it.
void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&target, &release);
}

}  // namespace

bool TDialogDriver::IsRunning() const {
  return Running.IsRunning();
}

void TDialogDriver::SetFocus(int id) {
  if (QWidget* control = Running.GetDlgItemHandle(id))
    control->setFocus(Qt::OtherFocusReason);
}

void TDialogDriver::Type(int id, std::string_view utf8) {
  QWidget* control = Running.GetDlgItemHandle(id);
  if (!control)
    return;
  control->setFocus(Qt::OtherFocusReason);
  // Going through UCS-4 keeps a character outside the basic plane whole instead of sending two
  // surrogate halves.
  for (const char32_t c :
       QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
    // An earlier key may have ended the dialog, so this is asked before each character and the
    // rest of the text is dropped.
    if (!Running.IsRunning())
      return;
    // A plain Return that the control leaves would press a QDialog's default button; with Ctrl
    // held it does not.
    if (c == '\n') {
      SendKey(*control, Qt::Key_Return, Qt::ControlModifier, QString());
      continue;
    }
    const QString text = QString::fromUcs4(&c, 1);
    // "A" differs from its lower case and gets Shift; "a", "5" and "!" do not.
    const bool shifted = text != text.toLower();
    SendKey(*control, QtKeyOfCharacter(c), shifted ? Qt::ShiftModifier : Qt::NoModifier, text);
  }
}

void TDialogDriver::PressKey(int virtualKey, bool control, int id) {
  QWidget* target = id ? Running.GetDlgItemHandle(id) : nullptr;
  auto* dialog = qobject_cast<QDialog*>(Running.GetHandle());
  // An id that finds no control falls back like id 0: first to the focus widget, then to the
  // dialog itself.
  if (!target && dialog)
    target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
  if (!target)
    return;
  const int key = QtKeyOf(virtualKey);
  QString text;
  if (key == Qt::Key_Return)
    text = QStringLiteral("\r");
  if (key == Qt::Key_Escape)
    text = QString(QChar(0x1B));
  if (key == Qt::Key_Backspace)
    text = QString(QChar(0x08));
  if (key == Qt::Key_Tab)
    text = QStringLiteral("\t");
  SendKey(*target, key, control ? Qt::ControlModifier : Qt::NoModifier, text);
}

void TDialogDriver::Click(int id) {
  // The cast gives null for a missing control or one that is no button, and the click is then
  // skipped. Qt also ignores click() on a disabled button.
  if (auto* button = qobject_cast<QAbstractButton*>(Running.GetDlgItemHandle(id))) {
    button->click();
  }
}

std::string TDialogDriver::GetText(int id) const {
  return ControlText(Running.GetDlgItemHandle(id));
}

bool TDialogDriver::IsChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Running.GetDlgItemHandle(id));
  return button && button->isChecked();
}

bool TDialogDriver::IsEnabled(int id) const {
  const QWidget* control = Running.GetDlgItemHandle(id);
  return control && control->isEnabled();
}

bool TDialogDriver::HasFocus(int id) const {
  const QWidget* control = Running.GetDlgItemHandle(id);
  // Asks the dialog which child holds its focus rather than the control's hasFocus(), which would
  // also need the window to be active.
  return control && Running.GetHandle() && Running.GetHandle()->focusWidget() == control;
}

int TDialogDriver::FocusedId() const {
  const auto* dialog = Running.GetHandle();
  const QWidget* focused = dialog ? dialog->focusWidget() : nullptr;
  if (!focused)
    return 0;
  const TDialogTemplate* dialogTemplate = Running.GetTemplate();
  if (!dialogTemplate)
    return 0;
  for (const TControlTemplate& control : dialogTemplate->Controls) {
    // Controls without an id share -1, so they cannot be looked up and are passed over.
    if (control.Id != -1 && Running.GetDlgItemHandle(control.Id) == focused)
      return control.Id;
  }
  return 0;
}

std::pair<int, int> TDialogDriver::GetSelection(int id) const {
  QWidget* control = Running.GetDlgItemHandle(id);
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    // Without a selection selectionStart() is -1, so the cursor position serves as both ends.
    // Three characters selected from position 2 give {2, 5}.
    if (!line->hasSelectedText())
      return {line->cursorPosition(), line->cursorPosition()};
    const int start = line->selectionStart();
    return {start, start + static_cast<int>(line->selectedText().size())};
  }
  if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
    const QTextCursor cursor = multi->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  return {0, 0};
}

void TDialogDriver::End(int result) {
  Running.Destroy(result);
}

// Previous is the last member, so the queue and counters exist before the hook that uses them is
// installed.
TDialogScript::TDialogScript()
    : Previous(SetDialogRunHook([this](TDialog& dialog) { Schedule(dialog); })) {}

TDialogScript::~TDialogScript() {
  // Puts back the hook found at construction, so nested scripts must be destroyed in reverse
  // order.
  SetDialogRunHook(std::move(Previous));
}

TDialogScript& TDialogScript::Then(TAction action) {
  Actions.push_back(std::move(action));
  return *this;
}

void TDialogScript::Schedule(TDialog& dialog) {
  Captions.push_back(dialog.GetCaption());
  TAction action;
  // The action is claimed here, before it runs, so a dialog opened from within an action takes the
  // following one.
  if (Next < Actions.size())
    action = Actions[Next++];
  // The dialog's handle is the timer's context: if it is destroyed first, Qt drops the call. The
  // action is captured by copy because the local is gone when the timer fires.
  QTimer::singleShot(0, dialog.GetHandle(), [&dialog, this, action] {
    TDialogDriver driver(dialog);
    if (action)
      action(driver);
    // Without this a dialog left open would keep its modal loop, and the test, waiting forever.
    if (dialog.IsRunning()) {
      ++Unended;
      dialog.Destroy(IDCANCEL);
    }
  });
}
