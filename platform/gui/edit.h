// TEdit: an edit control of a dialog. Its text length counts the terminating
// zero: an edit of length 50 holds 49 characters of code page 1252. A
// multi-line edit keeps its line breaks as CR LF, two bytes each.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/static.h"
#include "platform/core/validator.h"

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int resourceId, int textLength);
  ~TEdit() override;

  // Takes ownership. The validator is asked on every change with the text as
  // it would become, and once more when the dialog is confirmed.
  void SetValidator(TValidator* validator);
  TValidator* GetValidator() const { return Validator.get(); }

  // Selects from start to end, as EM_SETSEL; end -1 selects to the end.
  void SetSelection(int start, int end);

  // A text that does not satisfy the validator keeps the dialog open.
  bool CanClose() override;
  // The widget may outlive the window inside its dialog: from now on it asks
  // no validator.
  void Destroy(int retVal = 0) override;

  // Edits always take part in transfer.
  std::size_t Transfer(void* buffer, TTransferDirection direction) override;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void InitWidget(QWidget& widget) override;

 private:
  std::unique_ptr<TValidator> Validator;
};
