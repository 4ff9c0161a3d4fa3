// Device contexts: what the windows draw with while they paint.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"

class QPainter;
class TBitmap;

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

class TDC {
 public:
  // Draws through the painter of a widget being painted.
  explicit TDC(QPainter& painter);
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  void SelectObject(const TFont& font);
  void SetTextColor(TColor color) { TextColor = color; }
  TColor GetTextColor() const { return TextColor; }
  // Text is drawn on its background colour.
  void SetBkColor(TColor color) { BkColor = color; }
  TColor GetBkColor() const { return BkColor; }

  void FillRect(const TRect& rect, const TBrush& brush);
  // The text (code page 1252) with its cell's top left corner at (x, y).
  void TextOut(int x, int y, std::string_view text);
  // The width and height of the text's cell in the selected font.
  TSize GetTextExtent(std::string_view text) const;
  // Copies the source's selected bitmap from srcOrigin onto dest.
  bool BitBlt(const TRect& dest, const TDC& source, const TPoint& srcOrigin,
              std::uint32_t rop = SRCCOPY);

  QPainter* GetPainter() const { return Painter; }

 protected:
  TDC() = default;
  const TBitmap* Selected = nullptr;

 private:
  QPainter* Painter = nullptr;
  TColor TextColor{0, 0, 0};
  TColor BkColor{255, 255, 255};
};

// A source for BitBlt: a bitmap selected into a context of its own.
class TMemoryDC : public TDC {
 public:
  explicit TMemoryDC([[maybe_unused]] TDC& compatible) {}
  void SelectObject(const TBitmap& bitmap) { Selected = &bitmap; }
  using TDC::SelectObject;
};
