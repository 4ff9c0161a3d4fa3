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
  Gauge->GetRange(Low, High);
  Show(0);
}

void TGaugeWindow::Step(int value) {
  value = std::clamp(value, Low, High);
  if (value == Gauge->GetValue())
    return;
  if (value > NextDown && value < NextUp) {
    StepsSinceClock = 0;
    if (std::chrono::steady_clock::now() - LastPaint < std::chrono::milliseconds(33))
      return;
  }
  Show(value);
}

void TGaugeWindow::Show(int value) {
  Gauge->SetValue(value);
  // No message loop runs during a pass: the gauge paints itself now.
  Gauge->SendMessage(WM_PAINT);
  LastPaint = std::chrono::steady_clock::now();
  StepsSinceClock = 0;
  // The values nearest to this one at which the bar has moved by a twentieth
  // of its width, so that a short log still shows every entry; the ends of
  // the range are always painted.
  const int step = std::max(1, Gauge->FilledWidth(High) / 20);
  const int width = Gauge->FilledWidth(value);
  int low = value, high = High;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (Gauge->FilledWidth(middle) >= width + step)
      high = middle;
    else
      low = middle + 1;
  }
  NextUp = std::min(low, High);
  low = Low;
  high = value;
  while (low < high) {
    const int middle = high - (high - low) / 2;
    if (Gauge->FilledWidth(middle) <= width - step)
      low = middle;
    else
      high = middle - 1;
  }
  NextDown = std::max(low, Low);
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
