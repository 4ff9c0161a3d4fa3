/*
 * Watches the whole application for paint events and keeps a record for each one that reaches a
 * gauge in a progress window, from construction until destruction.
 */
#include "tests/ui/gauge_recorder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/gui/gauge.h"
#include "platform/gui/window_bridge.h"
#include "ui/gauge_window.h"

TGaugeRecorder::TGaugeRecorder() {
  qApp->installEventFilter(this);
}

TGaugeRecorder::~TGaugeRecorder() {
  qApp->removeEventFilter(this);
}

std::vector<int> TGaugeRecorder::Shown(const std::string& caption) const {
  std::vector<int> values;
  for (const TPaint& paint : Recorded) {
    // A value is compared with the one before it only, so paints of 0, 1, 1, 0 give 0, 1, 0.
    if (paint.Caption == caption && (values.empty() || values.back() != paint.Value))
      values.push_back(paint.Value);
  }
  return values;
}

bool TGaugeRecorder::eventFilter(QObject* object, QEvent* event) {
  if (event->type() != QEvent::Paint || !object->isWidgetType())
    return false;
  // Widgets that are no gauge, and gauges in other windows, end as a null here or in the next cast
  // and are passed over.
  auto* gauge = dynamic_cast<TGauge*>(TWindowBridge::WindowOf(static_cast<QWidget*>(object)));
  auto* window = gauge ? dynamic_cast<TGaugeWindow*>(gauge->GetParent()) : nullptr;
  if (!window)
    return false;
  const TWindow* owner = window->GetParent();
  Recorded.push_back({window->GetCaption(), gauge->GetValue(), window->GetCursor(),
                      owner ? owner->GetCursor() : 0});
  // False lets the event go on to the gauge; true would stop the paint itself.
  return false;
}
