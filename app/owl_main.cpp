// The program's entry, called by the platform's main() once the window system
// is ready.
#include "platform/gui/owl_main.h"

#include "app/program_paths.h"
#include "app/quillon_app.h"
#include "platform/core/module_file.h"

int OwlMain(int /*argc*/, char* /*argv*/[]) {
  // The program's own file as the system reports it, not the first argument
  // as typed: the settings and help files sit beside it.
  SetProgramPaths(GetModuleFileName());
  TQuillonApp app;
  return app.Run();
}
