// A line of Latin-1 text laid out from each character's glyph and advance,
// looked up once per font: for a label redrawn many times a second, where
// shaping the string anew would cost most of the paint.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <array>

class TGlyphLine {
 public:
  // `text` in `font` as one run of glyphs from the top left of its line, and
  // the line's size; false where a character needs the full layout (beyond
  // Latin-1, a control character, or not in the font).
  bool Layout(const QString& text, const QFont& font, QGlyphRun& run, QSizeF& size);

 private:
  struct TGlyph {
    quint32 Index = 0;
    qreal Advance = 0;
    bool Known = false;
  };

  bool Use(const QFont& font);
  const TGlyph& GlyphOf(char16_t c);

  QFont Font;
  QRawFont Raw;
  qreal Ascent = 0, Height = 0;
  std::array<TGlyph, 256> Glyphs{};
};
