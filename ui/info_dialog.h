// The "Activity Log Information" dialog: shows the summary of the open log
// and changes nothing.
#pragma once

#include "log/log_summary.h"
#include "platform/gui/dialog.h"

class TInfoDialog : public TDialog {
 public:
  // `summary` is the transfer record; it must outlive the dialog's run.
  TInfoDialog(TWindow* parent, TLogSummary& summary);

 protected:
  const TResponseTable& GetResponseTable() const override;

 private:
  void CmHelp();
};
