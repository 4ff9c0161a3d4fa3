// The Help menu's About command of the main window.
#include "ui/about_dialog.h"
#include "ui/main_window.h"

void TMainWindow::CmAbout() {
  RunAboutDialog(this);
}
