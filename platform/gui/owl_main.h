// The program's entry: main() lets the program read its command line before
// the window system is reached, then makes the Qt application, installs the
// message boxes and calls OwlMain. The program defines both.
#pragma once

#include <optional>

// The exit code when the program ends without a window (help, version, a
// wrong command line); nothing to go on.
std::optional<int> OwlCommandLine(int argc, char* argv[]);

int OwlMain(int argc, char* argv[]);
