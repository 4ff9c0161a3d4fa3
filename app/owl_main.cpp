// The program's entry, called by the platform's main(): the command line
// first, without a window, then the application once the window system is
// ready.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/program_globals.h"
#include "app/program_paths.h"
#include "app/quillon_app.h"
#include "platform/core/module_file.h"
#include "platform/core/version_info.h"
#include "platform/gui/owl_main.h"
#include "platform/gui/program_arguments.h"

std::optional<int> OwlCommandLine(int argc, char* argv[]) {
  const std::string version = ProgramProductVersion();
  const TProgramIdentity identity{"kestravo",
                                  version,
                                  "Kestravo: time pieces of work and keep them in an activity log.",
                                  KESTRAVO_DESKTOP_ID,
                                  "FILE",
                                  "An activity log (.kvo) to open, as File > Open does."};
  const TProgramArguments arguments =
      ReadProgramArguments(identity, argc, argv, std::cout, std::cerr);
  if (arguments.ExitCode)
    return arguments.ExitCode;
  // A full path, since a shared installation changes the current directory.
  if (!arguments.File.empty()) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(arguments.File, error);
    CommandLineLog = error ? arguments.File : path.string();
  }
  return std::nullopt;
}

int OwlMain(int /*argc*/, char* /*argv*/[]) {
  // The program's own file as the system reports it, not the first argument
  // as typed: the settings and help files are found from it.
  SetProgramPaths(GetModuleFileName());
  TQuillonApp app;
  return app.Run();
}
