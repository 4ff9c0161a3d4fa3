/*
 * Checks the one-line glyph layout against Qt's own font metrics: width, height and baseline for
 * Latin text, refusal of other text, and a new look-up when the font changes.
 */
#include "platform/gui/glyph_line.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>

namespace {

TEST(GlyphLineTest, ALatinLineIsAsWideAsTheShapedOneAndOneGlyphPerCharacter) {
  TGlyphLine line;
  const QFont font = QGuiApplication::font();
  for (const QString& text : {QStringLiteral("Activity 0"), QStringLiteral("Activity 1234567"),
                              QStringLiteral("Activit\u00e9 42")}) {
    QGlyphRun run;
    QSizeF size;
    ASSERT_TRUE(line.Layout(text, font, run, size)) << text.toStdString();
    EXPECT_EQ(run.glyphIndexes().size(), text.size());
    // Kerning is all that may part the two.
    EXPECT_NEAR(size.width(), QFontMetricsF(font).horizontalAdvance(text), 1.5)
        << text.toStdString();
    EXPECT_EQ(size.height(), QFontMetricsF(font).height());
    // Glyph positions lie on the baseline, so the first one is a full ascent below the top of the
    // line.
    EXPECT_EQ(run.positions().front().y(), QFontMetricsF(font).ascent());
  }
}

TEST(GlyphLineTest, TextThatNeedsShapingIsLeftToTheFullLayout) {
  TGlyphLine line;
  QGlyphRun run;
  QSizeF size;
  // A letter beyond Latin-1, a tab and Hebrew are each refused, while the accented e of the test
  // above is accepted.
  for (const QString& text :
       {QStringLiteral("Zeit \u0105"), QStringLiteral("a\tb"), QStringLiteral("\u05e9\u05dc")})
    EXPECT_FALSE(line.Layout(text, QGuiApplication::font(), run, size)) << text.toStdString();
}

TEST(GlyphLineTest, AnotherFontIsLookedUpAgain) {
  TGlyphLine line;
  QFont font = QGuiApplication::font();
  QGlyphRun run;
  QSizeF small, large;
  ASSERT_TRUE(line.Layout(QStringLiteral("Activity 5"), font, run, small));
  font.setPointSizeF(font.pointSizeF() * 2);
  ASSERT_TRUE(line.Layout(QStringLiteral("Activity 5"), font, run, large));
  // Twice the point size should give about twice the width; 1.8 leaves room for rounding. The same
  // line object serves both fonts, so glyphs kept from the first would show here.
  EXPECT_GT(large.width(), 1.8 * small.width());
  EXPECT_EQ(run.rawFont().pixelSize(), QRawFont::fromFont(font).pixelSize());
}

}  // namespace
