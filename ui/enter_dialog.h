// The "Enter New Activity" and "Edit Activity" dialogs: the number of an
// entry, its date, start and stop times held to their masks, and the activity
// text. OK is accepted only once the date and times pass the entry checks.
#pragma once

#include "platform/gui/dialog.h"
#include "res/help_topics.h"

class TEdit;

// The dialog's transfer record, in the order the dialog makes its controls.
struct TEntryTransfer {
  char Number[25];
  char Date[25];
  char Start[25];
  char Stop[25];
  char Activity[255];  // at most what a log record holds
};

class TEnterDialog : public TDialog {
 public:
  // resourceId: 1501 (new entry) or 1506 (edit), each with its help topic.
  TEnterDialog(TWindow* parent, int resourceId, unsigned long helpContext);
  ~TEnterDialog() override;

 protected:
  const TResponseTable& GetResponseTable() const override;

 private:
  // Refuses the texts with the first check that fails: a beep, the message,
  // and the blamed field focused with its faulty part selected.
  void CmOk();
  void CmHelp();

  TEdit* Date;
  TEdit* Start;
  TEdit* Stop;
  unsigned long HelpContext;
};
