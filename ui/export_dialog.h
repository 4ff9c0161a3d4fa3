// The "Export Log" dialog: the delimiters and switches of the text export,
// edited on a copy of the open log's export options.
#pragma once

#include <cstdint>

#include "platform/gui/dialog.h"

struct TLogOptions;
class TEdit;
class TRadioButton;

#pragma pack(push, 1)
// One delimiter group: four radio buttons, the last one's character box.
struct TDelimiterTransfer {
  std::uint32_t Comma;
  std::uint32_t Tab;
  std::uint32_t Return;  // the line feed
  std::uint32_t Other;
  char OtherChar[5];  // one character and its zero, or empty for the zero byte
};

// The dialog's transfer record, in the order the dialog makes its controls.
struct TExportTransfer {
  TDelimiterTransfer Field;
  TDelimiterTransfer Record;
  std::uint32_t FieldHeaders;
  std::uint32_t RemoveReturns;
  std::uint32_t IncludeDuration;
  std::uint32_t IncludeTotalDuration;
};
#pragma pack(pop)
static_assert(sizeof(TExportTransfer) == 58);

// The record as the dialog opens on `options`.
TExportTransfer MakeExportTransfer(const TLogOptions& options);
// Takes the choices of a dialog ended with OK into `options`.
void TakeExportTransfer(const TExportTransfer& transfer, TLogOptions& options);

class TExportDialog : public TDialog {
 public:
  // `transfer` must outlive the dialog's run.
  TExportDialog(TWindow* parent, TExportTransfer& transfer);

 protected:
  void SetupWindow() override;
  const TResponseTable& GetResponseTable() const override;

 private:
  // A character box can be typed in only while its group's Other is chosen.
  void EnableOtherBoxes();
  void CmHelp();

  TRadioButton* FieldOther;
  TEdit* FieldOtherChar;
  TRadioButton* RecordOther;
  TEdit* RecordOtherChar;
};

// Runs the dialog on the export options of `options`; on OK takes the choices
// into them and answers true.
bool RunExportDialog(TWindow* parent, TLogOptions& options);
