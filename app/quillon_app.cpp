/*
 * Hands the window from MakeMainWindow to the application framework as its main one.
 */
#include "app/quillon_app.h"

#include "app/main_window_factory.h"

void TQuillonApp::InitMainWindow() {
  SetMainWindow(MakeMainWindow());
}
