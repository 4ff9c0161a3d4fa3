// The View menu's List / Edit command: opens the list window, which loads the
// entries while it is created.
#include "ui/list_window.h"
#include "ui/main_window.h"

void TMainWindow::CmListEdit() {
  auto* window = new TListWindow(this);
  ListWindow = window;
  window->Create();
  window->ShowWindow(SW_SHOW);
}
