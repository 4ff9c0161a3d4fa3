#include <QApplication>

#include "platform/gui/message_box_qt.h"
#include "platform/gui/owl_main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  InstallQtMessageBox();
  return OwlMain(argc, argv);
}
