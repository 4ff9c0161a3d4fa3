/*
 * Lets the command line end the process before any QApplication exists, then hands over to
 * OwlMain.
 */
#include <QApplication>

#include "platform/gui/message_box_qt.h"
#include "platform/gui/owl_main.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exitCode = OwlCommandLine(argc, argv))
    return *exitCode;
  QApplication application(argc, argv);
  InstallQtMessageBox();
  return OwlMain(argc, argv);
}
