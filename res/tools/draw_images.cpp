// Draws the button faces (bitmap 6000) and the stopwatch icon (12131) into
// the folder given on the command line.
//
// The faces are 200 x 200 pixels: four push buttons of 200 x 50 stacked from
// the top, idle released ("Start Activity", raised), idle pressed (sunken,
// dotted focus frame), running released ("Stop Activity"), running pressed.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

const QColor kFace(192, 192, 192);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);
const QColor kRed(208, 16, 16);
const QColor kDarkRed(120, 0, 0);

// A red stopwatch inside `box`: crown and side button on a red case, a white
// dial with hands at about ten past twelve.
void DrawStopwatch(QPainter& painter, const QRectF& box) {
  const double size = std::min(box.width(), box.height());
  const QPointF centre(box.center().x(), box.top() + size * 0.56);
  const double radius = size * 0.42;
  const double line = std::max(1.0, size / 24);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kDarkRed, line));
  painter.setBrush(kRed);
  // Crown on top and a button at one o'clock.
  painter.drawRect(
      QRectF(centre.x() - size * 0.08, box.top() + size * 0.02, size * 0.16, size * 0.12));
  painter.save();
  painter.translate(centre);
  painter.rotate(45);
  painter.drawRect(QRectF(-size * 0.05, -radius - size * 0.1, size * 0.1, size * 0.12));
  painter.restore();
  painter.drawEllipse(centre, radius, radius);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kHighlight);
  const double dial = radius * 0.74;
  painter.drawEllipse(centre, dial, dial);

  painter.setPen(QPen(kDarkShadow, line, Qt::SolidLine, Qt::RoundCap));
  if (size >= 24) {
    for (int tick = 0; tick < 12; tick += 3) {
      const double angle = tick * M_PI / 6;
      const QPointF direction(std::sin(angle), -std::cos(angle));
      painter.drawLine(centre + direction * dial * 0.78, centre + direction * dial * 0.95);
    }
  }
  painter.drawLine(centre, centre + QPointF(0, -dial * 0.8));
  painter.setPen(QPen(kRed, line * 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre, centre + QPointF(dial * 0.55, -dial * 0.3));
  painter.restore();
}

// One push button face of the Windows kind: two-pixel bevel, raised or sunken.
void DrawFace(QPainter& painter, const QRect& rect, const QString& text, bool pressed) {
  painter.fillRect(rect, kFace);
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  auto line = [&](int x1, int y1, int x2, int y2, const QColor& colour) {
    painter.setPen(colour);
    painter.drawLine(x1, y1, x2, y2);
  };
  if (pressed) {
    // Black frame, grey shadow inside at the top and left.
    painter.setPen(kDarkShadow);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    line(l + 1, t + 1, r - 1, t + 1, kShadow);
    line(l + 1, t + 1, l + 1, b - 1, kShadow);
  } else {
    line(l, t, r - 1, t, kHighlight);
    line(l, t, l, b - 1, kHighlight);
    line(l, b, r, b, kDarkShadow);
    line(r, t, r, b, kDarkShadow);
    line(l + 1, b - 1, r - 1, b - 1, kShadow);
    line(r - 1, t + 1, r - 1, b - 1, kShadow);
  }

  // Pressed content moves one pixel right and down, as a pushed button does.
  const int shift = pressed ? 1 : 0;
  DrawStopwatch(painter, QRectF(l + 8 + shift, t + 6 + shift, 38, 38));

  QFont font("DejaVu Sans");
  font.setPixelSize(15);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kDarkShadow);
  const QRect textRect(l + 52 + shift, t + shift, rect.width() - 60, rect.height());
  painter.drawText(textRect, Qt::AlignCenter, text);

  if (pressed) {
    QRect focus = painter.fontMetrics().boundingRect(textRect, Qt::AlignCenter, text);
    focus.adjust(-4, -3, 4, 3);
    painter.setPen(QPen(kDarkShadow, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(focus);
  }
}

bool Save(const QImage& image, const QDir& folder, const char* name) {
  const QString path = folder.filePath(name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));

  QImage faces(200, 200, QImage::Format_RGB32);
  {
    QPainter painter(&faces);
    const QString start = "Start Activity", stop = "Stop Activity";
    DrawFace(painter, QRect(0, 0, 200, 50), start, false);
    DrawFace(painter, QRect(0, 50, 200, 50), start, true);
    DrawFace(painter, QRect(0, 100, 200, 50), stop, false);
    DrawFace(painter, QRect(0, 150, 200, 50), stop, true);
  }

  bool ok = Save(faces, folder, "button_faces.png");
  for (int size : {32, 16}) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
      QPainter painter(&icon);
      DrawStopwatch(painter, QRectF(0, 0, size, size));
    }
    ok = Save(icon, folder, size == 32 ? "stopwatch_32.png" : "stopwatch_16.png") && ok;
  }
  return ok ? 0 : 1;
}
