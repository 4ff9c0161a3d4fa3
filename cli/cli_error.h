// The one way a command fails: the exit code and the line for standard error.
#pragma once

#include <string>

#include "log/store_result.h"

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Thrown by a command and turned into "kestravo-log: <Message>" by the
// dispatcher, which catches nothing else.
struct TCliError {
  int ExitCode = kExitFailure;
  std::string Message;
};

[[noreturn]] inline void Fail(std::string message) {
  throw TCliError{kExitFailure, std::move(message)};
}
[[noreturn]] inline void FailUsage(std::string message) {
  throw TCliError{kExitUsage, std::move(message)};
}

// Fails with the store's own sentence unless the store succeeded.
inline void Require(const TStoreResult& result) {
  if (!result.Ok())
    Fail(result.Message());
}

}  // namespace cli
