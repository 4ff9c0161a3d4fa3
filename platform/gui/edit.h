// TEdit: an edit control of a dialog. Its text length counts the terminating
// zero: an edit of length 50 holds 49 characters of code page 1252. A
// multi-line edit keeps its line breaks as CR LF, two bytes each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/validator.h"
#include "platform/gui/static.h"

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int resourceId, int textLength);
  // A single-line edit of its own in the parent's client area, in pixels. It
  // tells its parent of every change of its text with EN_CHANGE.
  TEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h, int textLength);
  ~TEdit() override;

  // Takes ownership. The validator is asked on every change with the text as
  // it would become, and once more when the dialog is confirmed.
  void SetValidator(TValidator* validator);
  TValidator* GetValidator() const { return Validator.get(); }

  // Earlier texts (code page 1252) offered as the user types, in the order
  // given; set before the edit is created.
  void SetCompletions(std::vector<std::string> texts) { Completions = std::move(texts); }
  // A line under the edit tells how many bytes the text may still grow by.
  void ShowBytesLeft() { BytesLeft = true; }
  // The grey hint an empty single-line edit shows, as EM_SETCUEBANNER.
  void SetCueBanner(std::string_view text);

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
  std::vector<std::string> Completions;
  bool BytesLeft = false;
  std::string CueBanner;
};
