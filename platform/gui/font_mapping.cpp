/*
 * Chooses an installed Qt font for a Windows face name and height. ResolveFont compares the name
 * without regard to case, sends three fixed-pitch faces to the system's fixed font and gives every
 * other name to SansSerifFont.
 */
#include "platform/gui/font_mapping.h"

#include <QFontDatabase>
#include <QString>
#include <cstdlib>

#include "platform/gui/qt_text.h"

namespace {

bool SameFace(std::string_view face, const char* name) {
  return QtText(face).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont SansSerifFont(double pointSize) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  return font;
}

QFont ResolveFont(const TFont& font) {
  if (SameFace(font.GetFaceName(), "Fixedsys") || SameFace(font.GetFaceName(), "Courier") ||
      SameFace(font.GetFaceName(), "Courier New")) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    return fixed;
  }
  // Height zero keeps these 8 points. Setting a pixel size replaces the point size, so a height of
  // -13 gives 13 pixels.
  QFont sans = SansSerifFont(8);
  if (font.GetHeight() < 0)
    sans.setPixelSize(std::abs(font.GetHeight()));
  if (font.GetHeight() > 0)
    sans.setPixelSize(font.GetHeight());
  return sans;
}
