/*
 * Builds the dialog for a new log from two edit controls, ties them to the caller's record and
 * answers the help button.
 */
#include "ui/new_dialog.h"

#include "platform/gui/edit.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"
#include "ui/help_commands.h"

namespace {

constexpr int kNameLength = sizeof(NewLogTransfer::ProjectName);  // 49 characters and the zero

}  // namespace

TNewDialog::TNewDialog(TWindow* parent, NewLogTransfer& transfer) : TDialog(parent, IDD_NEW_LOG) {
  // Created in the order of the fields in NewLogTransfer; keep the two orders alike.
  new TEdit(this, IDC_PROJECT_NAME, kNameLength);
  new TEdit(this, IDC_PROJECT_OWNER, kNameLength);
  SetTransferBuffer(&transfer);
}

const TResponseTable& TNewDialog::GetResponseTable() const {
  static const TResponseTable table(&TDialog::GetResponseTable(),
                                    {EV_COMMAND(IDC_NEW_LOG_HELP_BUTTON, &TNewDialog::CmHelp)});
  return table;
}

void TNewDialog::CmHelp() {
  ShowHelpTopic(this, kHelpNewLog);
}
