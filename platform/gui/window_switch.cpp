/*
 * Steps through the visible frame windows as a ring, collected from the window tree at each
 * switch, so no list has to follow windows as they open and close.
 */
#include "platform/gui/window_switch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "platform/gui/frame_window.h"
#include "platform/gui/window_bridge.h"

namespace {

// The program's visible frame windows, each owner before the windows it owns.
void CollectFrames(TWindow& window, std::vector<QWidget*>& frames) {
  if (dynamic_cast<TFrameWindow*>(&window) && window.IsWindowVisible())
    frames.push_back(window.GetHandle());
  for (TWindow* child : window.GetChildren())
    CollectFrames(*child, frames);
}

}  // namespace

bool IsWindowSwitchKey(const QKeyEvent& event) {
  // The keypad bit is ignored, but another modifier beside Alt, such as Shift, makes it a
  // different key.
  return event.key() == Qt::Key_F6 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

bool SwitchToNextWindow(const QWidget& from) {
  TWindow* window = TWindowBridge::WindowOf(from.window());
  if (!window)
    return false;
  TWindow* top = window;
  while (top->GetParent())
    top = top->GetParent();
  std::vector<QWidget*> frames;
  CollectFrames(*top, frames);
  if (frames.size() < 2)
    return false;
  std::size_t at = 0;
  while (at < frames.size() && frames[at] != from.window())
    ++at;
  if (at == frames.size())
    return false;  // a dialog, which keeps the keys while it runs
  // The remainder closes the ring: from the last of three frames, (2 + 1) % 3 leads back to 0.
  QWidget* next = frames[(at + 1) % frames.size()];
  next->raise();
  next->activateWindow();
  return true;
}
