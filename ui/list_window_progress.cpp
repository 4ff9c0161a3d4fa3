#include "ui/list_window_progress.h"

#include <algorithm>
#include <climits>

#include "ui/gauge_window.h"

namespace {

constexpr std::uint32_t kPaintsPerPass = 200;

}  // namespace

TListPassProgress::TListPassProgress(TWindow* owner, std::string_view caption,
                                     std::uint32_t maximum)
    : Window(std::make_unique<TGaugeWindow>(
          owner, caption, static_cast<int>(std::min<std::uint32_t>(maximum, INT_MAX)))),
      Maximum(maximum),
      Stride(std::max<std::uint32_t>(1, maximum / kPaintsPerPass)) {
  Window->Create();
  Window->ShowWindow(SW_SHOW);
  Window->SetCursor(nullptr, IDC_WAIT);
}

TListPassProgress::~TListPassProgress() = default;

TStepCallback TListPassProgress::Step() {
  return [this](std::uint32_t value) {
    if (value == 1 || value >= Maximum || value - Shown >= Stride) {
      Window->SetGaugeValue(static_cast<int>(std::min<std::uint32_t>(value, INT_MAX)));
      Shown = value;
    }
  };
}
