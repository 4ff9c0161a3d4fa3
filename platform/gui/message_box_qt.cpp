/*
 * Shows Win32-style message boxes as modal QMessageBox dialogs once InstallQtMessageBox has
 * registered the handler. The type word packs icon, button set and default button in separate bit
 * groups, so each is masked out on its own. The button pressed is mapped back to its Win32 result,
 * which ShowQtMessageBox returns after the box closes.
 */
#include "platform/gui/message_box_qt.h"

#include <QMessageBox>
#include <QString>

#include "platform/core/message_box.h"
#include "platform/gui/window.h"

namespace {

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

int ResultOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    // Ok comes here, as would a value that is none of the buttons above.
    default:
      return IDOK;
  }
}

int ShowQtMessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned type) {
  // An owner without a widget gives a box with no parent; otherwise the box belongs to the owner's
  // top-level widget.
  QWidget* parent = owner && owner->GetHandle() ? owner->GetHandle()->window() : nullptr;
  QMessageBox box(IconOf(type), QString::fromUtf8(caption.data(), caption.size()),
                  QString::fromUtf8(text.data(), text.size()), ButtonsOf(type), parent);
  // The first button is the default, as in Windows, or the second when asked.
  const QMessageBox::StandardButtons buttons = ButtonsOf(type);
  // MB_YESNOCANCEL with MB_DEFBUTTON2 makes No the default; MB_OK with it keeps Ok, as there is no
  // second button.
  const bool second = (type & MB_DEFBUTTON2) != 0;
  if (buttons & QMessageBox::Yes) {
    box.setDefaultButton(second ? QMessageBox::No : QMessageBox::Yes);
  } else if (buttons & QMessageBox::Ok) {
    box.setDefaultButton(second && (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel
                                                                   : QMessageBox::Ok);
  }
  // Escape answers Cancel where there is one, and the only button otherwise.
  if (buttons & QMessageBox::Cancel) {
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (buttons == QMessageBox::Ok) {
    box.setEscapeButton(QMessageBox::Ok);
  }
  return ResultOf(box.exec());
}

}  // namespace

void InstallQtMessageBox() {
  SetMessageBoxHandler(ShowQtMessageBox);
}
