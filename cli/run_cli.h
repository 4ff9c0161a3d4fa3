// The tool as a function, so that tests can run it with an argument vector
// and captured streams.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace cli {

// `args` are the words after the program name. Returns the exit code: 0, 1 for
// a failure (one line on `err`, the log unchanged) or 2 for a wrong command
// line. Uses the global LogOptions and the message box handler while it runs.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace cli
