// The rules that decide whether typed date and time texts are acceptable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TEntryField { Date, StartTime, StopTime };

struct TEntryError {
  TEntryField Field = TEntryField::Date;  // receives the focus
  std::string Message;                    // shown in a box captioned "Error"
  int SelStart = -1;                      // range to highlight, end exclusive;
  int SelEnd = -1;                        // both -1 for none
  friend bool operator==(const TEntryError&, const TEntryError&) = default;
};

// Runs the date, start, stop and order checks in this order; the first
// refusal, or nothing when all accept.
std::optional<TEntryError> CheckEntryTexts(std::string_view date, std::string_view start,
                                           std::string_view stop);

std::optional<TEntryError> CheckDateText(std::string_view date);
std::optional<TEntryError> CheckTimeText(std::string_view time, TEntryField field);
std::optional<TEntryError> CheckTimeOrder(std::string_view start, std::string_view stop);

// Years a typed date may name: those of the file's time values.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2037;
