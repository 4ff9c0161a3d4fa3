#include "ui/export_dialog.h"

#include "log/log_options.h"
#include "platform/core/picture_validator.h"
#include "platform/gui/check_box.h"
#include "platform/gui/edit.h"
#include "res/help_topics.h"
#include "res/resource_ids.h"
#include "ui/help_commands.h"

namespace {

constexpr int kOtherCharLength = sizeof(TDelimiterTransfer::OtherChar);

// What a character box shows while its group has a named choice.
constexpr char kFieldPlaceholder = '%';
constexpr char kRecordPlaceholder = '#';

// Carriage return is no choice of its own: it is an "other" character.
TDelimiterTransfer MakeDelimiterTransfer(char delimiter, char placeholder) {
  TDelimiterTransfer group{};
  group.Comma = delimiter == ',';
  group.Tab = delimiter == '\t';
  group.Return = delimiter == '\n';
  group.Other = !(group.Comma || group.Tab || group.Return);
  group.OtherChar[0] = group.Other ? delimiter : placeholder;
  return group;
}

char TakeDelimiter(const TDelimiterTransfer& group, char previous) {
  if (group.Comma == 1)
    return ',';
  if (group.Tab == 1)
    return '\t';
  if (group.Return == 1)
    return '\n';
  // An empty box gives the zero byte.
  if (group.Other == 1)
    return group.OtherChar[0];
  return previous;
}

// The group's four radio buttons, then its character box with a validator
// that takes one character of any kind, or none.
TEdit* MakeDelimiterGroup(TDialog* dialog, TGroupBox* box, const int (&radioIds)[4], int boxId,
                          TRadioButton*& other) {
  for (int id : radioIds)
    other = new TRadioButton(dialog, id, box);
  auto* edit = new TEdit(dialog, boxId, kOtherCharLength);
  edit->SetValidator(new TPXPictureValidator("@"));
  return edit;
}

constexpr int kFieldRadios[] = {IDC_FIELD_COMMA, IDC_FIELD_TAB, IDC_FIELD_RETURN, IDC_FIELD_OTHER};
constexpr int kRecordRadios[] = {IDC_RECORD_COMMA, IDC_RECORD_TAB, IDC_RECORD_RETURN,
                                 IDC_RECORD_OTHER};

}  // namespace

TExportTransfer MakeExportTransfer(const TLogOptions& options) {
  TExportTransfer transfer{};
  transfer.Field = MakeDelimiterTransfer(options.FieldDelimiter, kFieldPlaceholder);
  transfer.Record = MakeDelimiterTransfer(options.RecordDelimiter, kRecordPlaceholder);
  transfer.FieldHeaders = options.FieldHeaders != 0;
  transfer.RemoveReturns = options.RemoveReturns != 0;
  transfer.IncludeDuration = options.IncludeDuration != 0;
  transfer.IncludeTotalDuration = options.IncludeTotalDuration != 0;
  return transfer;
}

void TakeExportTransfer(const TExportTransfer& transfer, TLogOptions& options) {
  options.FieldDelimiter = TakeDelimiter(transfer.Field, options.FieldDelimiter);
  options.RecordDelimiter = TakeDelimiter(transfer.Record, options.RecordDelimiter);
  options.FieldHeaders = transfer.FieldHeaders == 1;
  options.RemoveReturns = transfer.RemoveReturns == 1;
  options.IncludeDuration = transfer.IncludeDuration == 1;
  options.IncludeTotalDuration = transfer.IncludeTotalDuration == 1;
}

TExportDialog::TExportDialog(TWindow* parent, TExportTransfer& transfer)
    : TDialog(parent, IDD_EXPORT_LOG) {
  auto* fieldBox = new TGroupBox(this, IDC_FIELD_GROUP);
  auto* recordBox = new TGroupBox(this, IDC_RECORD_GROUP);
  auto* optionsBox = new TGroupBox(this, IDC_OPTIONS_GROUP);
  FieldOtherChar =
      MakeDelimiterGroup(this, fieldBox, kFieldRadios, IDC_FIELD_OTHER_CHAR, FieldOther);
  RecordOtherChar =
      MakeDelimiterGroup(this, recordBox, kRecordRadios, IDC_RECORD_OTHER_CHAR, RecordOther);
  for (int id : {IDC_FIELD_HEADERS, IDC_REMOVE_RETURNS, IDC_INCLUDE_DURATION, IDC_INCLUDE_TOTAL})
    new TCheckBox(this, id, optionsBox);
  SetTransferBuffer(&transfer);
}

const TResponseTable& TExportDialog::GetResponseTable() const {
  static const TResponseTable table(
      &TDialog::GetResponseTable(),
      {
          EV_COMMAND(IDC_FIELD_COMMA, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_FIELD_TAB, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_FIELD_RETURN, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_FIELD_OTHER, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_RECORD_COMMA, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_RECORD_TAB, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_RECORD_RETURN, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_RECORD_OTHER, &TExportDialog::EnableOtherBoxes),
          EV_COMMAND(IDC_HELP_BUTTON, &TExportDialog::CmHelp),
      });
  return table;
}

void TExportDialog::SetupWindow() {
  TDialog::SetupWindow();
  EnableOtherBoxes();
}

// Every way of ending the dialog comes here while its controls still exist.
// The focus leaves the character boxes now: their widgets may outlive their
// validators until the deferred deletion, and must lose the focus first.
// A disabled box keeps its text.
void TExportDialog::EnableOtherBoxes() {
  FieldOtherChar->EnableWindow(FieldOther->GetCheck() == BF_CHECKED);
  RecordOtherChar->EnableWindow(RecordOther->GetCheck() == BF_CHECKED);
}

void TExportDialog::CmHelp() {
  ShowHelpTopic(this, kHelpExportLog);
}

bool RunExportDialog(TWindow* parent, TLogOptions& options) {
  TExportTransfer transfer = MakeExportTransfer(options);
  if (TExportDialog(parent, transfer).Execute() != IDOK)
    return false;
  TakeExportTransfer(transfer, options);
  return true;
}
