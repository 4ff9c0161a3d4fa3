/*
 * Creates the main window and hands it out as a plain TFrameWindow.
 */
#include "app/main_window_factory.h"

#include "ui/main_window.h"

TFrameWindow* MakeMainWindow() {
  return new TMainWindow();
}
