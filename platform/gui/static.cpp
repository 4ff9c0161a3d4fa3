/*
 * Shows text in a QLabel and copies it to or from a fixed-size, zero-terminated field. Transfer
 * answers 0 while transfer is off; otherwise TransferText answers the field's size, whichever way
 * it copies.
 */
#include "platform/gui/static.h"

#include <QLabel>
#include <cstring>

#include "platform/core/code_page_1252.h"
#include "platform/gui/control_text.h"

TStatic::TStatic(TWindow* parent, int resourceId, int textLength)
    : TControl(parent, resourceId), TextLength(textLength) {}

TStatic::TStatic(TWindow* parent, int id, std::string_view title, int x, int y, int w, int h,
                 int textLength)
    : TControl(parent, id, title, x, y, w, h), TextLength(textLength) {}

QWidget* TStatic::MakeWidget(QWidget* parentWidget) {
  return new QLabel(parentWidget);
}

void TStatic::SetText(std::string_view text) {
  SetControlText(GetHandle(), text);
}

std::string TStatic::GetText() const {
  return ControlText(GetHandle());
}

std::size_t TStatic::Transfer(void* buffer, TTransferDirection direction) {
  if (!TransferEnabled)
    return 0;
  return TransferText(buffer, direction);
}

std::size_t TStatic::TransferText(void* buffer, TTransferDirection direction) {
  const auto size = static_cast<std::size_t>(TextLength);
  // Size 0 must leave here, or size - 1 below would wrap around.
  if (!buffer || size == 0 || direction == tdSizeData)
    return size;
  auto* field = static_cast<char*>(buffer);
  if (direction == tdGetData) {
    std::string text = GetText();
    // With size 5, `abcdef` is cut to `abcd` and the fifth byte stays zero.
    if (text.size() > size - 1)
      text.resize(size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
  } else {
    // A field filled to its last byte has no zero, so the search stops at size.
    SetText(std::string_view(field, strnlen(field, size)));
  }
  return size;
}
