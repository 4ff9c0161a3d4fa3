/*
 * Runs the program around its main window: Run makes and shows the window and enters Qt's loop,
 * which MainWindowDestroyed ends. InLoop ties the two together, so that an exit is asked for only
 * while the loop runs.
 */
#include "platform/gui/application.h"

#include <QApplication>

#include "platform/gui/frame_window.h"

namespace {

TApplication*& Current() {
  static TApplication* application = nullptr;
  return application;
}

}  // namespace

TApplication* GetApplicationObject() {
  return Current();
}

TApplication::TApplication(std::string_view name) : Name(name) {
  Current() = this;
}

TApplication::~TApplication() {
  // The main window goes first, while GetApplicationObject can still answer this object.
  delete MainWindow;
  DeleteClosedWindows();
  if (Current() == this)
    Current() = nullptr;
}

void TApplication::InitMainWindow() {
  SetMainWindow(new TFrameWindow(nullptr, Name));
}

void TApplication::SetMainWindow(TFrameWindow* window) {
  if (MainWindow == window)
    return;
  if (MainWindow)
    MainWindow->IsMainWindow = false;
  MainWindow = window;
  if (MainWindow)
    MainWindow->IsMainWindow = true;
}

bool TApplication::CanClose() {
  return !MainWindow || MainWindow->CanClose();
}

int TApplication::Run() {
  InitMainWindow();
  if (!MainWindow || !MainWindow->Create())
    return 1;
  MainWindow->ShowWindow(SW_SHOW);
  // The program ends with its main window, not with its last visible window.
  QApplication::setQuitOnLastWindowClosed(false);
  // The window may already be gone after it was shown; its end was not passed on then, and nothing
  // would stop the loop.
  if (!MainWindow->IsWindow())
    return 0;
  InLoop = true;
  const int exitCode = QApplication::exec();
  InLoop = false;
  return exitCode;
}

void TApplication::MainWindowDestroyed() {
  if (InLoop)
    QCoreApplication::exit(0);
}
