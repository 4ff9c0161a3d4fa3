// The streams a run of the tool writes to.
#pragma once

#include <ostream>

namespace cli {

struct TCliIo {
  std::ostream& Out;
  std::ostream& Err;
  // Set once a message box has printed the error line, so the failure that
  // caused it is not reported twice.
  bool ErrorReported = false;
};

}  // namespace cli
