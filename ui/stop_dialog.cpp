/*
 * Shows a timed activity that is about to end and reports what the user decided. RunStopDialog
 * sets the stop time, fills the transfer buffer and hands the duration to the dialog, whose
 * closing id it turns into one of the kStop results. The item keeps its new StopTime whatever the
 * result, while its Activity changes only on OK.
 */
#include "ui/stop_dialog.h"

#include <cstring>

#include "log/fixed_field.h"
#include "platform/core/message_box.h"
#include "platform/gui/edit.h"
#include "platform/gui/static.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"
#include "ui/activity_completions.h"
#include "ui/help_commands.h"

namespace {

// Has to equal the size of the first five fields of StopTransfer, because each static moves this
// many bytes; another value would shift every field after it.
constexpr int kFieldLength = 25;

}  // namespace

TStopDialog::TStopDialog(TWindow* parent) : TDialog(parent, IDD_ACTIVITY_STOPPED) {
  Number = new TStatic(this, IDC_STOPPED_NUMBER, kFieldLength);
  Date = new TStatic(this, IDC_STOPPED_DATE, kFieldLength);
  Started = new TStatic(this, IDC_STOPPED_START, kFieldLength);
  Stopped = new TStatic(this, IDC_STOPPED_STOP, kFieldLength);
  DurationText = new TStatic(this, IDC_STOPPED_DURATION, kFieldLength);
  // Statics take no part in the transfer by default. Left out, they would not use up their fields,
  // and the edit would be given the wrong part of the buffer.
  for (TStatic* field : {Number, Date, Started, Stopped, DurationText})
    field->EnableTransfer();
  // No longer text than a log record can hold.
  Activity = new TEdit(this, IDC_STOPPED_ACTIVITY, sizeof(StopTransfer::Activity));
  OfferActivityCompletions(*Activity);
}

TStopDialog::~TStopDialog() = default;

const TResponseTable& TStopDialog::GetResponseTable() const {
  static const TResponseTable table(&TDialog::GetResponseTable(),
                                    {
                                        EV_COMMAND(IDC_CONTINUE, &TStopDialog::CmContinue),
                                        EV_COMMAND(IDC_HELP_BUTTON, &TStopDialog::CmHelp),
                                        EV_COMMAND(IDCANCEL, &TStopDialog::CmCancel),
                                    });
  return table;
}

// Closes with its own id, which RunStopDialog returns as kStopContinue without taking the typed
// text.
void TStopDialog::CmContinue() {
  Destroy(IDC_CONTINUE);
}

// One key must not throw away a timed activity; No, the default, keeps the
// dialog open with its text.
void TStopDialog::CmCancel() {
  // An activity of 0 hours and 0 minutes is dropped without a question.
  if (Timed.Hours > 0 || Timed.Minutes > 0) {
    const std::string question =
        "Discard the activity of " + FormatHoursMinutes(Timed.Hours, Timed.Minutes, 1) + "?";
    if (MessageBox(this, question, GetCaption(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES) {
      return;
    }
  }
  Destroy(IDCANCEL);
}

void TStopDialog::CmHelp() {
  ShowHelpTopic(this, kHelpActivityStopped);
}

int RunStopDialog(TLogItem& item, TWindow* parent, TLogTime stopTime, std::uint32_t number) {
  // Cuts the stop to the whole minute: 10:15:42 becomes 10:15:00. This comes before the duration
  // is taken, so that the times shown and the length agree.
  item.StopTime = TLogTime(stopTime.Value() - static_cast<std::uint32_t>(stopTime.Second()));

  auto transfer = std::make_unique<StopTransfer>();
  // The zeroes also make the Activity field start out as an empty text.
  std::memset(transfer.get(), 0, sizeof(StopTransfer));
  const TDuration duration = item.Duration();
  CopyToField(transfer->Number, std::to_string(number));
  CopyToField(transfer->Date, item.DateText());
  CopyToField(transfer->Started, TLogItem::TimeText(item.StartTime));
  CopyToField(transfer->Stopped, TLogItem::TimeText(item.StopTime));
  CopyToField(transfer->Duration, FormatHoursMinutes(duration.Hours, duration.Minutes, 2));

  TStopDialog dialog(parent);
  dialog.SetTransferBuffer(transfer.get());
  // Has to precede Execute, as CmCancel reads the duration while the dialog runs.
  dialog.AskBeforeDiscarding(duration);
  switch (dialog.Execute()) {
    case IDOK:
      item.Activity = transfer->Activity;
      return kStopOk;
    case IDC_CONTINUE:
      return kStopContinue;
    default:  // Cancel, or a dialog that could not run
      return kStopCancel;
  }
}
