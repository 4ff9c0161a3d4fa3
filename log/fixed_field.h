// Zero-terminated text fields of fixed width, as dialogs' transfer records
// hold them.
#pragma once

#include <cstddef>
#include <string_view>

// Copies `text` into a fixed field, cut to fit with its terminating zero.
template <std::size_t N>
void CopyToField(char (&field)[N], std::string_view text) {
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, n);
  field[n] = '\0';
}
