// Reading typed date and time texts the way the C library's scanf reads them
// with "%02d/%02d/%04d" and "%02d:%02d %02s": scanning stops at the first
// piece that does not match, and the pieces after it stay unread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TScannedDate {
  std::optional<int> Day, Month, Year;
};

struct TScannedTime {
  std::optional<int> Hour, Minute;
  std::optional<std::string> Suffix;  // at most two characters
};

TScannedDate ScanDateText(std::string_view text);
TScannedTime ScanTimeText(std::string_view text);
