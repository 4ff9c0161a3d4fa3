// Points, sizes and rectangles in pixels, with the Win32 field names.
#pragma once

// NOLINTBEGIN(readability-identifier-naming)
struct TPoint {
  int x = 0, y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int x, int y) : x(x), y(y) {}
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0, cy = 0;
  constexpr TSize() = default;
  constexpr TSize(int cx, int cy) : cx(cx), cy(cy) {}
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// Right and bottom lie just outside the rectangle, as in Win32.
struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int left, int top, int right, int bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  constexpr TRect(TPoint origin, TSize size)
      : left(origin.x), top(origin.y), right(origin.x + size.cx), bottom(origin.y + size.cy) {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
// NOLINTEND(readability-identifier-naming)
