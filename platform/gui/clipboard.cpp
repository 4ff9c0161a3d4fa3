/*
 * Exchanges text with the system clipboard, converting between code page 1252 and Qt's strings.
 */
#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/core/code_page_1252.h"
#include "platform/gui/qt_text.h"

void SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(QtText(text));
}

std::string GetClipboardText() {
  std::string out;
  // Whole code points make a surrogate pair one "?" and not two.
  for (const char32_t c : QGuiApplication::clipboard()->text().toStdU32String())
    out.push_back(static_cast<char>(CodePointToCp1252(c).value_or('?')));
  return out;
}
