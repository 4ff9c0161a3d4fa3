// The "About Activity Log" box: the program's name, version and legal notice,
// taken from the version information of its own file.
#pragma once

#include "platform/gui/dialog.h"

class TStatic;

class TAboutDialog : public TDialog {
 public:
  TAboutDialog(TWindow* parent, int resourceId);

 protected:
  void SetupWindow() override;

 private:
  TStatic* Version;
  TStatic* LegalNotice;
  TStatic* SpecialBuild;
};

// Runs the about box for the window that handles the About command.
void RunAboutDialog(TWindow* parent);
