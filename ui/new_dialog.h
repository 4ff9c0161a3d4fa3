// The "New Activity Log" dialog: the project name and owner of a log about
// to be created.
#pragma once

#include "platform/gui/dialog.h"

// The dialog's transfer record; the caller makes it with both fields empty.
struct NewLogTransfer {
  char ProjectName[50];
  char ProjectOwner[50];
};

class TNewDialog : public TDialog {
 public:
  TNewDialog(TWindow* parent, NewLogTransfer& transfer);

 protected:
  const TResponseTable& GetResponseTable() const override;

 private:
  void CmHelp();
};
