// The text Qt shows for bytes of code page 1252.
#pragma once

#include <QString>
#include <string_view>

#include "platform/core/code_page_1252.h"

inline QString QtText(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
