// TStatic: a text control of a dialog. It takes part in transfer only when
// EnableTransfer is called: a zero-terminated text field of its text length.
#pragma once

#include <string>

#include "platform/gui/control.h"

class TStatic : public TControl {
 public:
  // textLength counts the terminating zero.
  TStatic(TWindow* parent, int resourceId, int textLength);
  // A control of its own in the parent's client area, in pixels.
  TStatic(TWindow* parent, int id, std::string_view title, int x, int y, int w, int h,
          int textLength);

  // Code page 1252.
  void SetText(std::string_view text);
  std::string GetText() const;
  int GetTextLength() const { return TextLength; }

  std::size_t Transfer(void* buffer, TTransferDirection direction) override;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  // Texts shorter than the field, and a text field of the record, in and out.
  std::size_t TransferText(void* buffer, TTransferDirection direction);

 private:
  int TextLength;
};
