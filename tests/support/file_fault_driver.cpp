/*
 * Each call the hook reports is counted in OnCall, which returns 0 except on the one call armed
 * through FailNth.
 */
#include "tests/support/file_fault_driver.h"

TFileFaultDriver::TFileFaultDriver()
    : Previous(file_calls::SetFaultHook([this](TCall call) { return OnCall(call); })) {}

TFileFaultDriver::~TFileFaultDriver() {
  file_calls::SetFaultHook(std::move(Previous));
}

void TFileFaultDriver::FailNth(TCall call, int n, int error) {
  // Reset comes first, as it clears the target that the next lines set.
  Reset();
  Target = call;
  Nth = n;
  Error = error;
}

void TFileFaultDriver::Reset() {
  Counts = {};
  Target = TCall::Count;
  HasFired = false;
}

int TFileFaultDriver::OnCall(TCall call) {
  const int count = ++Counts[static_cast<std::size_t>(call)];
  if (call != Target || count != Nth)
    return 0;
  HasFired = true;
  return Error;
}
