/*
 * Drives a gauge window during a pass: the callback from Step decides which values are worth a
 * paint, and Show paints them and notes the time.
 */
#include "ui/list_window_progress.h"

#include <algorithm>
#include <climits>

#include "ui/gauge_window.h"

namespace {

constexpr std::uint32_t kClockLooksPerPass = 1000;
constexpr auto kPaintInterval = std::chrono::milliseconds(33);

int GaugeValue(std::uint32_t value) {
  return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

}  // namespace

TListPassProgress::TListPassProgress(TWindow* owner, std::string_view caption,
                                     std::uint32_t maximum)
    : Window(std::make_unique<TGaugeWindow>(owner, caption, GaugeValue(maximum))),
      Maximum(maximum),
      Stride(std::max<std::uint32_t>(1, maximum / kClockLooksPerPass)) {
  Window->Create();
  Window->ShowWindow(SW_SHOW);
  Window->SetCursor(nullptr, IDC_WAIT);
}

TListPassProgress::~TListPassProgress() = default;

void TListPassProgress::Show(std::uint32_t value) {
  Window->SetGaugeValue(GaugeValue(value));
  LastPaint = TClock::now();
}

TStepCallback TListPassProgress::Step() {
  // The callback holds a pointer to this object and must not outlive it.
  return [this](std::uint32_t value) {
    if (value == 1 || value >= Maximum) {
      Show(value);
    } else if (value % Stride == 0 && TClock::now() - LastPaint >= kPaintInterval) {
      Show(value);
    }
  };
}
