#include "platform/gui/gauge.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/gui/dc.h"
#include "platform/gui/glyph_line.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_bridge.h"

namespace {

QColor ToQColor(TColor color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

}  // namespace

std::string FormatGaugeLabel(std::string_view format, int value) {
  std::string label;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      label.push_back(format[i]);
    } else if (i + 1 < format.size() && format[i + 1] == 'd') {
      label += std::to_string(value);
      ++i;
    } else if (i + 1 < format.size() && format[i + 1] == '%') {
      label.push_back('%');
      ++i;
    }
  }
  return label;
}

TGauge::TGauge(TWindow* parent, std::string_view labelFormat, int id, int x, int y, int w, int h,
               bool, int margin)
    : TControl(parent, id, {}, x, y, w, h),
      Format(labelFormat),
      Margin(margin),
      LabelGlyphs(std::make_unique<TGlyphLine>()) {
  Attr.Style &= ~WS_TABSTOP;
}

TGauge::~TGauge() = default;

QWidget* TGauge::MakeWidget(QWidget* parentWidget) {
  auto* widget = new TClientWidget(*this, parentWidget);
  widget->setFocusPolicy(Qt::NoFocus);
  // Paint fills every pixel: what lies below need not be painted first.
  widget->setAttribute(Qt::WA_OpaquePaintEvent);
  return widget;
}

void TGauge::SetRange(int min, int max) {
  if (max <= min)
    max = min + 1;
  Min = min;
  Max = max;
  SetValue(Value);
}

void TGauge::GetRange(int& min, int& max) const {
  min = Min;
  max = Max;
}

void TGauge::SetValue(int value) {
  value = std::clamp(value, Min, Max);
  if (value == Value)
    return;
  Value = value;
  Invalidate(false);
}

std::string TGauge::GetLabel() const {
  return FormatGaugeLabel(Format, Value);
}

int TGauge::FilledWidth(int value) const {
  const QWidget* widget = GetHandle();
  const int width = (widget ? widget->width() : Attr.W) - 2 * (1 + Margin);
  value = std::clamp(value, Min, Max);
  return static_cast<int>(static_cast<long long>(value - Min) * std::max(width, 0) / (Max - Min));
}

void TGauge::Paint(TDC& dc, bool, TRect&) {
  QPainter& painter = *dc.GetPainter();
  const QWidget* widget = GetHandle();
  const QRect client = widget->rect();

  // The parent chooses the background, as for any control.
  const QColor base = widget->palette().base().color();
  dc.SetBkColor(TColor(base.red(), base.green(), base.blue()));
  TCtlColorRequest request{this, CTLCOLOR_STATIC};
  auto brush = reinterpret_cast<HBRUSH>(
      Parent ? Parent->HandleMessage(WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc),
                                     reinterpret_cast<LPARAM>(&request))
             : 0);
  const QColor background = brush ? ToQColor(brush->GetColor()) : base;
  painter.fillRect(client, background);

  // A sunken frame, then the bar inside the margin. Lines of one pixel as
  // rectangles: the painter fills those far faster than it strokes lines.
  const QColor dark = widget->palette().dark().color();
  const QColor light = widget->palette().light().color();
  painter.fillRect(QRect(client.left(), client.top(), client.width(), 1), dark);
  painter.fillRect(QRect(client.left(), client.top(), 1, client.height()), dark);
  painter.fillRect(QRect(client.left(), client.bottom(), client.width(), 1), light);
  painter.fillRect(QRect(client.right(), client.top(), 1, client.height()), light);
  const QRect bar = client.adjusted(1 + Margin, 1 + Margin, -1 - Margin, -1 - Margin);
  const int filled = FilledWidth(Value);
  const QRect done(bar.left(), bar.top(), filled, bar.height());
  painter.fillRect(done, ToQColor(BarColor));

  // The label reads in the background colour over the bar, in the bar's
  // colour beside it. Its glyphs are looked up once where the label allows:
  // shaping it at every paint would be most of the paint's cost.
  const QString label = QtText(GetLabel());
  QGlyphRun glyphs;
  QSizeF size;
  const bool fromGlyphs = LabelGlyphs->Layout(label, painter.font(), glyphs, size);
  const QPointF at(bar.left() + (bar.width() - size.width()) / 2,
                   bar.top() + (bar.height() - size.height()) / 2);
  const auto draw = [&] {
    if (fromGlyphs) {
      painter.drawGlyphRun(at, glyphs);
    } else {
      painter.drawText(bar, Qt::AlignCenter, label);
    }
  };
  painter.save();
  painter.setClipRect(done);
  painter.setPen(ToQColor(dc.GetBkColor()));
  draw();
  painter.setClipRect(QRect(done.right() + 1, bar.top(), bar.width() - filled, bar.height()));
  painter.setPen(ToQColor(BarColor));
  draw();
  painter.restore();
}
