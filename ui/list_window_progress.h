// The progress window of one pass of the list window over all entries.
#pragma once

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

  // Steps the gauge. A person cannot read a million labels: the gauge is
  // painted about 200 times a pass, always with the first and the last value.
  TStepCallback Step();

 private:
  std::unique_ptr<TGaugeWindow> Window;
  std::uint32_t Maximum;
  std::uint32_t Stride;
  std::uint32_t Shown = 0;
};
