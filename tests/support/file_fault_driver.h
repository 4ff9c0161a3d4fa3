// Fails chosen file calls of the store through the file calls' fault hook,
// and counts every call, for the tables that fail each call in turn.
#pragma once

#include <array>

#include "platform/core/file_calls.h"

class TFileFaultDriver {
 public:
  using TCall = file_calls::TCall;

  // Installs itself; fails nothing until told to.
  TFileFaultDriver();
  ~TFileFaultDriver();
  TFileFaultDriver(const TFileFaultDriver&) = delete;
  TFileFaultDriver& operator=(const TFileFaultDriver&) = delete;

  // Fails the `n`-th call of `call` from now on (1 is the next) with `error`;
  // the counts start again.
  void FailNth(TCall call, int n, int error);
  // Counts only, from zero again.
  void Reset();

  int Count(TCall call) const { return Counts[static_cast<std::size_t>(call)]; }
  bool Fired() const { return HasFired; }

 private:
  int OnCall(TCall call);

  std::array<int, static_cast<std::size_t>(TCall::Count)> Counts{};
  TCall Target = TCall::Count;
  int Nth = 0;
  int Error = 0;
  bool HasFired = false;
  file_calls::TFaultHook Previous;
};
