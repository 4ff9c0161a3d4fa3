/*
 * Carries out help requests by opening a topic in the shared help window or by passing them to a
 * replacement viewer. WinHelp records the request, filters the command and picks the viewer. The
 * record and the viewer live in function-local statics, created at first use and kept until the
 * program ends.
 */
#include "platform/gui/win_help.h"

#include <QString>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/gui/help_window.h"

namespace {

bool ShowInHelpWindow(const THelpRequest& request) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(request.HelpFile, error)) {
    MessageBox(request.Window,
               "The help file " + request.HelpFile +
                   " cannot be found. It belongs beside the "
                   "program.",
               "Help", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Stays empty for HELP_INDEX, which asks for the contents.
  std::optional<unsigned long> context;
  if (request.Command == HELP_CONTEXT)
    context = request.Data;
  THelpWindow::Instance().ShowTopic(QString::fromStdString(request.HelpFile), context);
  return true;
}

THelpViewer& Viewer() {
  static THelpViewer viewer;
  return viewer;
}

std::optional<THelpRequest>& LastRequest() {
  static std::optional<THelpRequest> request;
  return request;
}

}  // namespace

bool WinHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) {
  THelpRequest request{window, helpFile, command, data};
  // Recorded before the command is checked, so LastHelpRequest also reports a request that is
  // refused.
  LastRequest() = request;
  if (command != HELP_CONTEXT && command != HELP_INDEX)
    return false;
  const THelpViewer& viewer = Viewer();
  return viewer ? viewer(request) : ShowInHelpWindow(request);
}

std::optional<THelpRequest> LastHelpRequest() {
  return LastRequest();
}

THelpViewer SetHelpViewer(THelpViewer viewer) {
  return std::exchange(Viewer(), std::move(viewer));
}

THelpViewer RecordingHelpViewer() {
  return [](const THelpRequest&) { return true; };
}
