/*
 * Asks for a start time until one is accepted, the user cancels or the log cannot be read. Each
 * round checks the form of the text, then that the time is not in the future, then the latest stop
 * stored for today; only the last can be overruled by the user. The buffer outlives the rounds, so
 * a refused time is there to be corrected.
 */
#include "ui/start_earlier_dialog.h"

#include <memory>
#include <string>

#include "log/entry_check.h"
#include "log/fixed_field.h"
#include "log/latest_stop.h"
#include "log/log_item.h"
#include "platform/core/message_box.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/message_beep.h"
#include "res/resource_ids.h"
#include "ui/store_error_box.h"

namespace {

struct TStartEarlierTransfer {
  char Time[9];  // "hh:mm AM"
};

class TStartEarlierDialog : public TDialog {
 public:
  explicit TStartEarlierDialog(TWindow* parent) : TDialog(parent, IDD_START_EARLIER) {
    new TEdit(this, IDC_START_EARLIER_TIME, sizeof(TStartEarlierTransfer::Time));
  }
};

void Refuse(TWindow* parent, const std::string& message) {
  MessageBeep(0);
  MessageBox(parent, message, "Error", MB_OK | MB_ICONSTOP);
}

}  // namespace

std::optional<TLogTime> RunStartEarlierDialog(TWindow* parent) {
  auto transfer = std::make_unique<TStartEarlierTransfer>();
  *transfer = TStartEarlierTransfer{};
  CopyToField(transfer->Time, TLogItem::TimeText(TLogTime::Now()));
  for (;;) {
    TStartEarlierDialog dialog(parent);
    dialog.SetTransferBuffer(transfer.get());
    if (dialog.Execute() != IDOK)
      return std::nullopt;
    if (const auto refusal = CheckTimeText(transfer->Time, TEntryField::StartTime)) {
      Refuse(parent, refusal->Message);
      continue;
    }
    const TLogTime start = TLogItem::ParseTime(transfer->Time);
    // The clock is read again, since time has passed while the dialog was open. The present time
    // itself is accepted.
    if (TLogTime::Now() < start) {
      Refuse(parent, "The start time must not be later than now, please re-enter!");
      continue;
    }
    const TLatestStop latest = LatestStopOn(TLogDate::Today());
    // Without the stored stop the overlap cannot be judged, so after the error box this ends as
    // Cancel does.
    if (!ReportStoreResult(parent, latest.Status))
      return std::nullopt;
    // The stop is dereferenced only once Overlaps has returned true. Any answer but Yes goes back
    // to the dialog.
    if (latest.Overlaps(start) &&
        MessageBox(parent,
                   "The entry stored last for today stops at " + TLogItem::TimeText(*latest.Stop) +
                       ", after " + TLogItem::TimeText(start) + ". Start the activity at " +
                       TLogItem::TimeText(start) + " anyway?",
                   "Started Earlier", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      continue;
    }
    return start;
  }
}
