// Inside the file calls: the answer of the test's fault hook for one call.
#pragma once

#include "platform/core/file_calls.h"

namespace file_calls {

// 0 when the call may go ahead.
int InjectedFault(TCall call);

}  // namespace file_calls
