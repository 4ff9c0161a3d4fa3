// The View menu's Report command: the open log's hours of this week, by day,
// in a window of their own.
#include "ui/main_window.h"
#include "ui/report_window.h"

void TMainWindow::CmReport() {
  auto* window = new TReportWindow(this);
  window->Create();
  window->ShowWindow(SW_SHOW);
}
