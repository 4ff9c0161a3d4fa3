// The steps of a pass over the entries of a log, as its step callback gets
// them: every step of a log of up to 4096 entries; of a longer one about 4096
// steps spread evenly, and the last. A gauge shows no more, and a call for each
// of a million entries costs a tenth of the fastest passes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "log/log_store.h"

class TPassSteps {
 public:
  // `step` may be empty; it must outlive this object.
  TPassSteps(const TStepCallback& step, std::uint32_t count)
      : Step(step),
        Last(count),
        Stride(std::max<std::uint32_t>(1, count / kMostSteps + (count % kMostSteps != 0))),
        Next(step ? 1 : UINT32_MAX) {}

  // Step `i` of the pass, counted from 1.
  void operator()(std::uint32_t i) {
    if (i >= Next)
      Call(i);
  }

 private:
  static constexpr std::uint32_t kMostSteps = 4096;

  void Call(std::uint32_t i) {
    Step(i);
    Next = i < Last ? std::min(i + Stride, Last) : i + 1;
  }

  const TStepCallback& Step;
  std::uint32_t Last;
  std::uint32_t Stride;
  std::uint32_t Next;
};
