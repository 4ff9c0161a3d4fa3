#include "ui/gauge_window.h"

#include <algorithm>

#include "platform/gui/dc.h"
#include "platform/gui/gauge.h"
#include "platform/gui/system_metrics.h"

namespace {

constexpr int kGaugeId = 208;

}  // namespace

TGaugeWindow::TGaugeWindow(TWindow* parent, std::string_view caption, int maximum)
    : TFrameWindow(parent, caption),
      BackgroundBrush(std::make_unique<TBrush>(GetSysColor(COLOR_BTNFACE))),
      Maximum(maximum) {
  Attr.Style = WS_VISIBLE | WS_CAPTION;
  Attr.W = kWidth;
  Attr.H = kHeight;
  // 74 rather than the height: the window sits a little below the centre.
  Attr.X = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  Attr.Y = (GetSystemMetrics(SM_CYSCREEN) - 74) / 2;
  Gauge = new TGauge(this, "Activity %d%", kGaugeId, 20, 20, 240, 34, true,
                     2 * GetSystemMetrics(SM_CXBORDER));
}

TGaugeWindow::~TGaugeWindow() = default;

const TResponseTable& TGaugeWindow::GetResponseTable() const {
  static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                    {
                                        EV_WM_ERASEBKGND(&TGaugeWindow::EvEraseBkgnd),
                                        EV_WM_CTLCOLOR(&TGaugeWindow::EvCtlColor),
                                        EV_WM_SYSCOLORCHANGE(&TGaugeWindow::EvSysColorChange),
                                    });
  return table;
}

void TGaugeWindow::SetupWindow() {
  TFrameWindow::SetupWindow();
  Gauge->SetRange(0, Maximum);
  SetGaugeValue(0);
}

void TGaugeWindow::LearnQuietValues() {
  int low, high;
  Gauge->GetRange(low, high);
  const int value = Gauge->GetValue();
  // A twentieth of the bar, so that a short log still shows every entry.
  const int step = std::max(1, Gauge->FilledWidth(high) / 20);
  const int width = Gauge->FilledWidth(value);
  // The bar's width grows with the value: the quiet values are a stretch
  // around the value painted, never an end of the range.
  int from = low, to = value;  // the first value of the stretch lies in (from, to]
  while (to - from > 1) {
    const int middle = from + (to - from) / 2;
    (Gauge->FilledWidth(middle) > width - step ? to : from) = middle;
  }
  QuietFrom = std::max(to, low + 1);
  from = value;
  to = high;  // the last value of the stretch lies in [from, to)
  while (to - from > 1) {
    const int middle = from + (to - from) / 2;
    (Gauge->FilledWidth(middle) < width + step ? from : to) = middle;
  }
  QuietTo = std::min(from, high - 1);
}

void TGaugeWindow::StepNow(int value) {
  if (value >= QuietFrom && value <= QuietTo) {
    // The clock is read now and then only: it costs more than the step.
    StepsSinceClock = 0;
    if (std::chrono::steady_clock::now() - LastPaint < std::chrono::milliseconds(33))
      return;
  }
  // The gauge holds the value painted last: handing it every step would
  // invalidate it a million times for a few dozen paints.
  Gauge->SetValue(value);
  // No message loop runs during a pass: the gauge paints itself now.
  Gauge->SendMessage(WM_PAINT);
  LastPaint = std::chrono::steady_clock::now();
  LearnQuietValues();
}

// A raised bevel, two pixels wide, around the client area; the colours are
// read at every paint.
bool TGaugeWindow::EvEraseBkgnd(HDC dc) {
  const TRect client = GetClientRect();
  const int w = client.Width();
  const int h = client.Height();
  dc->FillRect(client, TBrush(GetSysColor(COLOR_BTNFACE)));
  const TBrush highlight(GetSysColor(COLOR_BTNHIGHLIGHT));
  dc->FillRect(TRect(0, 0, w, 2), highlight);
  dc->FillRect(TRect(0, 2, 2, h), highlight);
  const TBrush shadow(GetSysColor(COLOR_BTNSHADOW));
  dc->FillRect(TRect(1, h - 2, w, h), shadow);
  dc->FillRect(TRect(w - 2, 1, w, h - 2), shadow);
  return true;
}

HBRUSH TGaugeWindow::EvCtlColor(HDC dc, HWND, unsigned) {
  dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
  return BackgroundBrush.get();
}

void TGaugeWindow::EvSysColorChange() {
  BackgroundBrush = std::make_unique<TBrush>(GetSysColor(COLOR_BTNFACE));
}
