/*
 * Carries an entry into the dialog as text and back out as parsed values, through one zeroed
 * transfer record. The form picks the template, the help topic and whether old texts are filled
 * in. The item is written only after OK.
 */
#include "ui/entry_dialog_run.h"

#include <memory>
#include <string>

#include "log/fixed_field.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"
#include "ui/enter_dialog.h"

bool RunEntryDialog(TLogItem& item, TWindow* parent, unsigned number, TEntryForm form) {
  // Made before the dialog, so it outlives the dialog that is given its pointer.
  auto transfer = std::make_unique<TEntryTransfer>();
  *transfer = TEntryTransfer{};
  CopyToField(transfer->Number, std::to_string(number));
  if (form == TEntryForm::Edit) {
    CopyToField(transfer->Date, item.DateText());
    CopyToField(transfer->Start, TLogItem::TimeText(item.StartTime));
    CopyToField(transfer->Stop, TLogItem::TimeText(item.StopTime));
    CopyToField(transfer->Activity, item.Activity);
  }

  const bool isNew = form == TEntryForm::New;
  TEnterDialog dialog(parent, isNew ? IDD_ENTER_NEW : IDD_EDIT_ACTIVITY,
                      isNew ? kHelpEnterNewActivity : kHelpEditActivity);
  dialog.SetTransferBuffer(transfer.get());
  if (dialog.Execute() != IDOK)
    return false;

  // TEnterDialog has checked the date and times before it ends with IDOK.
  item.ParseDate(transfer->Date);
  item.StartTime = TLogItem::ParseTime(transfer->Start);
  item.StopTime = TLogItem::ParseTime(transfer->Stop);
  item.Activity = transfer->Activity;
  return true;
}
