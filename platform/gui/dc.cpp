/*
 * Carries out GDI-style fills, text and bitmap copies on a QPainter that the context only borrows.
 * The selected font is kept in the painter itself, while the text and background colours stay in
 * the context and are applied at each TextOut. A context without a painter, such as a memory
 * context, ignores drawing calls and serves BitBlt only as a source.
 */
#include "platform/gui/dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/gui/bitmap.h"
#include "platform/gui/font_mapping.h"
#include "platform/gui/qt_text.h"

namespace {

QColor ToQColor(TColor color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

}  // namespace

TDC::TDC(QPainter& painter) : Painter(&painter) {}

void TDC::SelectObject(const TFont& font) {
  if (Painter)
    Painter->setFont(ResolveFont(font));
}

void TDC::FillRect(const TRect& rect, const TBrush& brush) {
  if (!Painter || rect.Width() <= 0 || rect.Height() <= 0)
    return;
  Painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                    ToQColor(brush.GetColor()));
}

void TDC::TextOut(int x, int y, std::string_view text) {
  if (!Painter)
    return;
  const QString string = QtText(text);
  const QFontMetrics metrics(Painter->font());
  const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
  Painter->fillRect(cell, ToQColor(BkColor));
  Painter->setPen(ToQColor(TextColor));
  // drawText takes the baseline, not the top: with y 10 and an ascent of 12 the text goes at 22.
  Painter->drawText(QPoint(x, y + metrics.ascent()), string);
}

TSize TDC::GetTextExtent(std::string_view text) const {
  if (!Painter)
    return {};
  const QFontMetrics metrics(Painter->font());
  const QString string = QtText(text);
  return {metrics.horizontalAdvance(string), metrics.height()};
}

bool TDC::BitBlt(const TRect& dest, const TDC& source, const TPoint& srcOrigin, std::uint32_t rop) {
  if (!Painter || !source.Selected || source.Selected->IsEmpty() || rop != SRCCOPY)
    return false;
  // The source rectangle takes dest's size, so nothing is scaled.
  Painter->drawImage(QPoint(dest.left, dest.top), source.Selected->GetImage(),
                     QRect(srcOrigin.x, srcOrigin.y, dest.Width(), dest.Height()));
  return true;
}
