// The application object: makes the main window, and the program ends when it
// closes.
#pragma once

#include "platform/gui/application.h"

class TQuillonApp : public TApplication {
 public:
  TQuillonApp() = default;
  ~TQuillonApp() override = default;

 protected:
  void InitMainWindow() override;
};
