/*
 * Sends every message box through one replaceable handler kept in a function-local static, which
 * starts out as the standard error printer. Installing a handler swaps that static and returns the
 * old one, so the caller can put it back later.
 */
#include "platform/core/message_box.h"

#include <cstdio>
#include <utility>

namespace {

int PrintToStandardError(HWND, std::string_view text, std::string_view caption, unsigned type) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  return DefaultMessageBoxAnswer(type);
}

TMessageBoxHandler& Handler() {
  static TMessageBoxHandler handler = PrintToStandardError;
  return handler;
}

}  // namespace

int DefaultMessageBoxAnswer(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      // MB_YESNOCANCEL is judged by the same flag as MB_YESNO, so Cancel is never its answer here.
      return (type & MB_DEFBUTTON2) ? IDNO : IDYES;
    case MB_OKCANCEL:
      return (type & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
    default:
      return IDOK;
  }
}

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned type) {
  TMessageBoxHandler& handler = Handler();
  // Calling an empty std::function would throw, so an empty handler falls back to the printer.
  if (!handler)
    return PrintToStandardError(owner, text, caption, type);
  return handler(owner, text, caption, type);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}
