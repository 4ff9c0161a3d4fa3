/*
 * Shows a gauge window for one pass over a log and hands out the callback that moves it.
 */
#include "ui/pass_progress.h"

#include <algorithm>
#include <climits>

namespace {

// The gauge takes an int, so a count of 3000000000 becomes 2147483647 instead of turning negative.
int GaugeValue(std::uint32_t value) {
  return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

}  // namespace

TPassProgress::TPassProgress(TWindow* owner, std::string_view caption, std::uint32_t maximum)
    : Window(owner, caption, GaugeValue(maximum)) {
  Window.Create();
  Window.ShowWindow(SW_SHOW);
  Window.SetCursor(nullptr, IDC_WAIT);
}

TStepCallback TPassProgress::Step() {
  return [this](std::uint32_t value) { Window.SetGaugeValue(GaugeValue(value)); };
}
