/*
 * Lays out a line of text from cached glyphs, one character after another. Layout first calls Use,
 * which empties the cache when the font changes, and then takes each glyph from GlyphOf.
 */
#include "platform/gui/glyph_line.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>

bool TGlyphLine::Use(const QFont& font) {
  // Equal fonts are not enough: before the first successful call Raw is not valid yet.
  if (Raw.isValid() && font == Font)
    return true;
  Font = font;
  Raw = QRawFont::fromFont(font);
  Glyphs = {};
  const QFontMetricsF metrics(font);
  Ascent = metrics.ascent();
  Height = metrics.height();
  return Raw.isValid();
}

// The character must be below 256, the size of the cache; Layout checks this first.
const TGlyphLine::TGlyph& TGlyphLine::GlyphOf(char16_t c) {
  TGlyph& glyph = Glyphs[c];
  if (!glyph.Known) {
    const QList<quint32> index = Raw.glyphIndexesForString(QString(QChar(c)));
    // Index 0 means the font has no such glyph. That result is cached too.
    glyph.Index = index.size() == 1 ? index.front() : 0;
    if (glyph.Index != 0)
      glyph.Advance = Raw.advancesForGlyphIndexes(index).front().x();
    glyph.Known = true;
  }
  return glyph;
}

bool TGlyphLine::Layout(const QString& text, const QFont& font, QGlyphRun& run, QSizeF& size) {
  if (!Use(font))
    return false;
  QList<quint32> indexes;
  QList<QPointF> positions;
  indexes.reserve(text.size());
  positions.reserve(text.size());
  qreal x = 0;
  for (const QChar c : text) {
    if (c.unicode() > 0xff || !c.isPrint())
      return false;
    const TGlyph& glyph = GlyphOf(c.unicode());
    if (glyph.Index == 0)
      return false;
    indexes.push_back(glyph.Index);
    // Glyphs sit on the baseline, Ascent below the top. Advances of 6 and 7 give positions 0 and 6
    // and a width of 13.
    positions.push_back(QPointF(x, Ascent));
    x += glyph.Advance;
  }
  run = QGlyphRun();
  run.setRawFont(Raw);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  size = QSizeF(x, Height);
  return true;
}
