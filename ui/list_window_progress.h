// The progress window of one pass of the list window over all entries.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "log/log_store.h"

class TGaugeWindow;
class TWindow;

class TListPassProgress {
 public:
  // Shows the window with the hourglass over it, for a pass of `maximum`
  // entries; the window goes with this object.
  TListPassProgress(TWindow* owner, std::string_view caption, std::uint32_t maximum);
  ~TListPassProgress();

  // Steps the gauge. The first and the last value are always painted, the
  // others at most about 30 times a second: a person cannot read a million
  // labels, and painting them would cost more than the pass.
  TStepCallback Step();

 private:
  using TClock = std::chrono::steady_clock;

  void Show(std::uint32_t value);

  std::unique_ptr<TGaugeWindow> Window;
  std::uint32_t Maximum;
  std::uint32_t Stride;  // steps between looks at the clock
  TClock::time_point LastPaint;
};
