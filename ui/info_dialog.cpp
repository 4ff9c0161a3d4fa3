/*
 * Shows a log summary in a dialog whose static controls are filled from a transfer buffer. One
 * table ties each control to a field of the summary, and the constructor creates the controls from
 * it.
 */
#include "ui/info_dialog.h"

#include "platform/gui/static.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"
#include "ui/help_commands.h"

namespace {

// The value controls in the order of the summary's fields, with their widths.
struct TSummaryControl {
  int Id;
  int TextLength;
};
// Each length is the size of the field itself, so a resized field needs no change here, but a
// moved or added one needs its row in the same place.
constexpr TSummaryControl kSummaryControls[] = {
    {IDC_INFO_PROJECT, sizeof(TLogSummary::ProjectName)},
    {IDC_INFO_OWNER, sizeof(TLogSummary::ProjectOwner)},
    {IDC_INFO_COUNT, sizeof(TLogSummary::EntryCount)},
    {IDC_INFO_FIRST_DATE, sizeof(TLogSummary::FirstDate)},
    {IDC_INFO_FIRST_TIME, sizeof(TLogSummary::FirstTime)},
    {IDC_INFO_LAST_DATE, sizeof(TLogSummary::LastDate)},
    {IDC_INFO_LAST_TIME, sizeof(TLogSummary::LastTime)},
    {IDC_INFO_TOTAL, sizeof(TLogSummary::TotalTime)},
};

}  // namespace

TInfoDialog::TInfoDialog(TWindow* parent, TLogSummary& summary)
    : TDialog(parent, IDD_LOG_INFORMATION) {
  for (const TSummaryControl& control : kSummaryControls)
    (new TStatic(this, control.Id, control.TextLength))->EnableTransfer();
  SetTransferBuffer(&summary);
}

const TResponseTable& TInfoDialog::GetResponseTable() const {
  static const TResponseTable table(&TDialog::GetResponseTable(),
                                    {EV_COMMAND(IDC_HELP_BUTTON, &TInfoDialog::CmHelp)});
  return table;
}

void TInfoDialog::CmHelp() {
  ShowHelpTopic(this, kHelpLogInformation);
}
