/*
 * Holds an entry's typed texts to masks and lets OK through only when CheckEntryTexts accepts the
 * date and times. The constructor makes the controls in the transfer record's order, and the
 * response table routes OK and Help to this class. A refusal keeps the dialog open for correction.
 */
#include "ui/enter_dialog.h"

#include "log/entry_check.h"
#include "platform/gui/message_beep.h"
#include "platform/gui/picture_edit.h"
#include "platform/gui/static.h"
#include "res/resource_ids.h"
#include "ui/activity_completions.h"
#include "ui/help_commands.h"

namespace {

constexpr int kShortField = sizeof(TEntryTransfer::Date);
constexpr const char* kDatePicture = "##/##/####";
constexpr const char* kTimePicture = "##:## &M";

}  // namespace

// Creation order must match TEntryTransfer's members, or texts would land in the wrong fields. The
// number is a static control, so its transfer has to be switched on.
TEnterDialog::TEnterDialog(TWindow* parent, int resourceId, unsigned long helpContext)
    : TDialog(parent, resourceId), HelpContext(helpContext) {
  (new TStatic(this, IDC_ENTRY_NUMBER, sizeof(TEntryTransfer::Number)))->EnableTransfer();
  Date = new TPictureEdit(this, IDC_ENTRY_DATE, kShortField, kDatePicture);
  Start = new TPictureEdit(this, IDC_ENTRY_START, kShortField, kTimePicture);
  Stop = new TPictureEdit(this, IDC_ENTRY_STOP, kShortField, kTimePicture);
  // No longer text than a log record can hold.
  OfferActivityCompletions(*new TEdit(this, IDC_ENTRY_ACTIVITY, sizeof(TEntryTransfer::Activity)));
}

TEnterDialog::~TEnterDialog() = default;

const TResponseTable& TEnterDialog::GetResponseTable() const {
  static const TResponseTable table(&TDialog::GetResponseTable(),
                                    {
                                        EV_COMMAND(IDOK, &TEnterDialog::CmOk),
                                        EV_COMMAND(IDC_HELP_BUTTON, &TEnterDialog::CmHelp),
                                    });
  return table;
}

void TEnterDialog::CmOk() {
  // The activity text is not part of the check, so it may be empty.
  const std::optional<TEntryError> error =
      CheckEntryTexts(Date->GetText(), Start->GetText(), Stop->GetText());
  if (!error) {
    TDialog::CmOk();
    return;
  }
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBox(this, error->Message, "Error", MB_OK | MB_ICONSTOP);
  TEdit* blamed = error->Field == TEntryField::Date        ? Date
                  : error->Field == TEntryField::StartTime ? Start
                                                           : Stop;
  blamed->SetFocus();
  // A negative SelStart means no part to select, and the field gets the focus alone.
  if (error->SelStart >= 0)
    blamed->SetSelection(error->SelStart, error->SelEnd);
}

void TEnterDialog::CmHelp() {
  ShowHelpTopic(this, HelpContext);
}
