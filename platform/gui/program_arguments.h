// The window program's command line: one optional file, --help and
// --version. Read before the window system is reached, so that help and
// version work without a display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

struct TProgramIdentity {
  std::string_view Name;             // the command's name, e.g. "kestravo"
  std::string_view Version;          // printed by --version
  std::string_view Description;      // the first line of --help
  std::string_view DesktopFileName;  // the desktop entry's name without ".desktop"
  std::string_view FileName;         // the positional argument, e.g. "FILE"
  std::string_view FileHelp;         // what it is, for --help
};

struct TProgramArguments {
  // Set when the program ends at once: after --help or --version (0) or a
  // wrong command line (2, said on `err`).
  std::optional<int> ExitCode;
  std::string File;  // as given; empty for none
};

// Gives the application its name, version and desktop file name (so that the
// desktop ties its windows to the entry), then reads `argv`. Help and
// version go to `out`.
TProgramArguments ReadProgramArguments(const TProgramIdentity& identity, int argc,
                                       const char* const* argv, std::ostream& out,
                                       std::ostream& err);
