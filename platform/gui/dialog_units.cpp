/*
 * Converts a template's dialog units to pixels and picks the largest font size, down to a limit,
 * at which the control texts fit. DialogMetricsFor measures the base units once, from the
 * template's own point size, and leaves them alone while it shrinks the font. The layout therefore
 * keeps its size and only the lettering gets smaller.
 */
#include "platform/gui/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include "platform/gui/font_mapping.h"
#include "platform/gui/qt_text.h"

namespace {

// Rounds to nearest, halves away from zero: 7 units at a base width of 6 give (42 + 2) / 4 = 11,
// and -7 gives -11. The 64-bit product keeps the multiplication from overflowing.
int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// The text as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString ShownText(const std::string& cp1252) {
  const QString text = QtText(cp1252);
  QString shown;
  // An ampersand is skipped and the character after it taken as it is, so "&&" yields one. A lone
  // ampersand at the very end is kept.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size())
      ++i;
    shown.append(text[i]);
  }
  return shown;
}

int StyleMetric(QStyle::PixelMetric metric) {
  return QApplication::style()->pixelMetric(metric);
}

constexpr double SmallestPointSize = 5.0;

}  // namespace

int TDialogMetrics::ToPixelsX(int units) const {
  return MulDiv(units, BaseWidth, 4);
}

int TDialogMetrics::ToPixelsY(int units) const {
  return MulDiv(units, BaseHeight, 8);
}

QRect TDialogMetrics::ToPixels(const TResourceRect& rect) const {
  return QRect(ToPixelsX(rect.X), ToPixelsY(rect.Y), ToPixelsX(rect.W), ToPixelsY(rect.H));
}

bool TextFits(const TControlTemplate& control, const QRect& pixels, const QFont& font) {
  const QString text = ShownText(control.Text);
  if (text.isEmpty())
    return true;
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text);
  switch (control.Kind) {
    case TControlKind::PushButton:
    case TControlKind::DefPushButton:
      return width + 2 * StyleMetric(QStyle::PM_ButtonMargin) <= pixels.width() &&
             metrics.height() <= pixels.height();
    case TControlKind::AutoCheckBox:
    case TControlKind::AutoRadioButton: {
      const int indicator = control.Kind == TControlKind::AutoCheckBox
                                ? StyleMetric(QStyle::PM_IndicatorWidth)
                                : StyleMetric(QStyle::PM_ExclusiveIndicatorWidth);
      return indicator + StyleMetric(QStyle::PM_CheckBoxLabelSpacing) + width <= pixels.width() &&
             metrics.height() <= pixels.height();
    }
    case TControlKind::GroupBox:
      return width + 2 * metrics.averageCharWidth() <= pixels.width();
    case TControlKind::Static: {
      // Statics break their lines between words.
      const QRect needed =
          metrics.boundingRect(QRect(0, 0, pixels.width(), 1 << 20), Qt::TextWordWrap, text);
      // The width can still be too great after wrapping, when a single word is wider than the
      // control.
      return needed.width() <= pixels.width() && needed.height() <= pixels.height();
    }
    // Edits and icons place no demand on the font.
    default:
      return true;
  }
}

TDialogMetrics DialogMetricsFor(const TDialogTemplate& dialog) {
  TDialogMetrics metrics;
  const double pointSize = dialog.FontPointSize > 0 ? dialog.FontPointSize : 8;
  const QFont reference = SansSerifFont(pointSize);
  const QFontMetrics referenceMetrics(reference);
  const int alphabet = referenceMetrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average width of the 52 letters, rounded: an alphabet of 318 pixels gives 318 / 26 = 12,
  // then (12 + 1) / 2 = 6.
  metrics.BaseWidth = (alphabet / 26 + 1) / 2;
  metrics.BaseHeight = referenceMetrics.height();

  metrics.Font = reference;
  // Goes down in half points and stops at the first size where every control fits. If none does,
  // the last size tried stays; a template already below the limit skips the loop and keeps its own
  // size.
  for (double size = pointSize; size >= SmallestPointSize; size -= 0.5) {
    metrics.Font = SansSerifFont(size);
    bool fits = true;
    for (const TControlTemplate& control : dialog.Controls) {
      if (!TextFits(control, metrics.ToPixels(control.Rect), metrics.Font)) {
        fits = false;
        break;
      }
    }
    if (fits)
      break;
  }
  return metrics;
}
