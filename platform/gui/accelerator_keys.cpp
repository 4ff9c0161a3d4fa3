/*
 * Turns key presses on widgets into WM_COMMAND messages of the frame window around them. A filter
 * on the application tests a key press first for the window switch key, then for the keys an edit
 * needs, and then looks it up in the frame's accelerator table. A match is put to the frame
 * through a command enabler before the command is sent, so availability is settled at the moment
 * of the press. The lookup compares either a virtual key or a character code, both worked out from
 * the Qt event.
 */
#include "platform/gui/accelerator_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "platform/core/code_page_1252.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/frame_window.h"
#include "platform/gui/window_bridge.h"
#include "platform/gui/window_switch.h"

namespace {

bool Has(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier modifier) {
  return (modifiers & modifier) != 0;
}

// The keys a single-line edit of a frame window needs for its own text: an
// accelerator of the same key would take them away from it while it is typed in.
bool EditsText(QObject* watched, const QKeyEvent& event) {
  // With Ctrl held the key is still looked up: Ctrl+Backspace in an edit gives code 8 and can set
  // off an accelerator.
  if (!qobject_cast<QLineEdit*>(watched) || event.modifiers() & Qt::ControlModifier)
    return false;
  switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      return false;
  }
}

class TAcceleratorFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sits on the application and also sees events of objects that are not widgets; the
    // casts to QWidget below rely on this check.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    // The switch key is not looked up in the table whatever the result; on false the widget gets
    // it.
    if (IsWindowSwitchKey(*static_cast<QKeyEvent*>(event)))
      return SwitchToNextWindow(*static_cast<QWidget*>(watched));
    if (EditsText(watched, *static_cast<QKeyEvent*>(event)))
      return false;
    auto* frame = dynamic_cast<TFrameWindow*>(
        TWindowBridge::WindowOf(static_cast<QWidget*>(watched)->window()));
    if (!frame || frame->GetAccelerators().empty())
      return false;
    const std::optional<int> command =
        MatchAccelerator(frame->GetAccelerators(), *static_cast<QKeyEvent*>(event));
    if (!command)
      return false;
    // The key of an unavailable command is taken and does nothing.
    TCommandEnabler enabler(static_cast<unsigned>(*command));
    // The enabler starts out enabled, so a command that no handler speaks for is sent.
    frame->EvCommandEnable(enabler);
    if (enabler.IsEnabled()) {
      frame->HandleMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(*command), CN_ACCELERATOR));
    }
    return true;
  }
};

}  // namespace

std::optional<int> CharacterCode(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Ctrl+C gives 0x43 - 0x41 + 1 = 3, and so does Ctrl+Shift+C.
  if (Has(modifiers, Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return key - Qt::Key_A + 1;
  }
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  const QString text = event.text();
  // Control characters and characters that need two UTF-16 units give no code. The euro sign,
  // U+20AC, gives 0x80.
  if (text.size() == 1 && text[0].unicode() >= 0x20) {
    if (const auto byte = CodePointToCp1252(text[0].unicode()))
      return *byte;
  }
  return std::nullopt;
}

std::optional<int> VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_F1:
      return VK_F1;
    default:
      return std::nullopt;
  }
}

std::optional<int> MatchAccelerator(const std::vector<TAcceleratorTemplate>& table,
                                    const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool alt = Has(modifiers, Qt::AltModifier);
  const bool anyModifier =
      alt || Has(modifiers, Qt::ControlModifier) || Has(modifiers, Qt::ShiftModifier);
  const std::optional<int> virtualKey = VirtualKeyOf(event.key());
  const std::optional<int> characterCode = CharacterCode(event);
  for (const TAcceleratorTemplate& accelerator : table) {
    if (accelerator.Kind == TAcceleratorTemplate::TKind::VirtualKey) {
      // An empty optional equals no number, so a key without a virtual key matches no entry here.
      if (!anyModifier && virtualKey == accelerator.Key)
        return accelerator.Command;
    } else if (!alt && characterCode == accelerator.Key) {
      return accelerator.Command;
    }
  }
  return std::nullopt;
}

void InstallAcceleratorFilter() {
  // The application owns the filter; the QPointer turns null when it deletes it, so a later
  // application object gets a new one.
  static QPointer<TAcceleratorFilter> filter;
  if (filter || !qApp)
    return;
  filter = new TAcceleratorFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}
