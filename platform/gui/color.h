// Colours, brushes and the system colours.
#pragma once

#include <cstdint>

class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(int red, int green, int blue)
      : Rgb(static_cast<std::uint32_t>(red & 0xFF) |
            (static_cast<std::uint32_t>(green & 0xFF) << 8) |
            (static_cast<std::uint32_t>(blue & 0xFF) << 16)) {}

  constexpr int Red() const { return static_cast<int>(Rgb & 0xFF); }
  constexpr int Green() const { return static_cast<int>((Rgb >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>((Rgb >> 16) & 0xFF); }
  friend constexpr bool operator==(TColor, TColor) = default;

 private:
  std::uint32_t Rgb = 0;  // 0x00BBGGRR, as a Win32 COLORREF
};

// A solid brush.
class TBrush {
 public:
  explicit constexpr TBrush(TColor color) : Color(color) {}
  constexpr TColor GetColor() const { return Color; }

 private:
  TColor Color;
};

inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

// The colour of the current palette: the face, the shadow and the highlight of
// buttons.
TColor GetSysColor(int index);
