// The progress of one pass over the entries of a log (loading, writing,
// sorting, totalling, exporting): the gauge window with the hourglass over it,
// and the step the pass calls with the number of entries handled. The gauge
// window alone decides which steps are painted.
#pragma once

#include <cstdint>
#include <string_view>

#include "log/log_store.h"
#include "ui/gauge_window.h"

class TPassProgress {
 public:
  // Shows the window over `owner` for a pass of `maximum` entries; the
  // window goes with this object.
  TPassProgress(TWindow* owner, std::string_view caption, std::uint32_t maximum);
  TPassProgress(const TPassProgress&) = delete;
  TPassProgress& operator=(const TPassProgress&) = delete;

  // Valid while this object lives.
  TStepCallback Step();

 private:
  TGaugeWindow Window;
};
