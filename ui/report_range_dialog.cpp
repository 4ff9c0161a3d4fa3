/*
 * Asks for two dates in a dialog and repeats until both are accepted or the user cancels. One
 * transfer buffer serves all rounds, so refused dates come back as typed, and the caller's range
 * is written only after the checks pass.
 */
#include "ui/report_range_dialog.h"

#include <memory>
#include <optional>

#include "log/entry_check.h"
#include "log/fixed_field.h"
#include "log/log_item.h"
#include "platform/core/message_box.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/message_beep.h"
#include "res/resource_ids.h"

namespace {

struct TRangeTransfer {
  // Ten characters of dd/mm/yyyy and the terminating null.
  char From[11];
  char To[11];
};

class TReportRangeDialog : public TDialog {
 public:
  explicit TReportRangeDialog(TWindow* parent) : TDialog(parent, IDD_REPORT_RANGE) {
    // The edits are made in the order of the fields of TRangeTransfer, since the buffer is matched
    // to the controls by that order.
    new TEdit(this, IDC_REPORT_FROM, sizeof(TRangeTransfer::From));
    new TEdit(this, IDC_REPORT_TO, sizeof(TRangeTransfer::To));
  }
};

// Both texts are checked before either is parsed. Equal dates pass and give a range of one day.
std::optional<std::string> Refusal(const char* from, const char* to) {
  for (const char* text : {from, to}) {
    if (const auto refusal = CheckDateText(text))
      return refusal->Message;
  }
  TLogItem first, last;
  first.ParseDate(from);
  last.ParseDate(to);
  if (last.Date < first.Date)
    return "The last day of the range lies before its first, please re-enter!";
  return std::nullopt;
}

}  // namespace

bool RunReportRangeDialog(TWindow* parent, TDateRange& range) {
  auto transfer = std::make_unique<TRangeTransfer>();
  *transfer = TRangeTransfer{};
  CopyToField(transfer->From, TLogItem(range.From, TLogTime(), TLogTime(), {}).DateText());
  CopyToField(transfer->To, TLogItem(range.To, TLogTime(), TLogTime(), {}).DateText());
  for (;;) {
    TReportRangeDialog dialog(parent);
    dialog.SetTransferBuffer(transfer.get());
    if (dialog.Execute() != IDOK)
      return false;
    const std::optional<std::string> refusal = Refusal(transfer->From, transfer->To);
    if (!refusal)
      break;
    MessageBeep(0);
    MessageBox(parent, *refusal, "Error", MB_OK | MB_ICONSTOP);
  }
  TLogItem first, last;
  first.ParseDate(transfer->From);
  last.ParseDate(transfer->To);
  range = {first.Date, last.Date};
  return true;
}
