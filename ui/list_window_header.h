// The header band of the list window: the column names in the list's
// fixed-pitch font, their bars over the bars of the lines.
#pragma once

#include <string_view>

inline constexpr std::string_view kListHeaderWithDuration =
    " Date      | Start    | Stop     | Duration | Activity";
inline constexpr std::string_view kListHeaderWithoutDuration =
    " Date      | Start    | Stop     | Activity";

inline constexpr std::string_view ListHeaderText(bool showDuration) {
  return showDuration ? kListHeaderWithDuration : kListHeaderWithoutDuration;
}
