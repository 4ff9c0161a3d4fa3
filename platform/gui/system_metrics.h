// Sizes of the screen and of the window system's parts, as GetSystemMetrics
// gives them.
#pragma once

#include <optional>

#include "platform/gui/geometry.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CYMENU = 15;

int GetSystemMetrics(int index);

// For tests: the screen size that SM_CXSCREEN and SM_CYSCREEN report, or the
// real screen again with nothing.
void SetScreenSizeForTesting(std::optional<TSize> size);
