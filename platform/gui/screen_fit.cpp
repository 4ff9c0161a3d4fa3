#include "platform/gui/screen_fit.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

long long Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

// How far `rect` lies from `area`, in pixels along both axes.
long long Distance(const QRect& rect, const QRect& area) {
  const int dx = std::max({area.left() - rect.right(), rect.left() - area.right(), 0});
  const int dy = std::max({area.top() - rect.bottom(), rect.top() - area.bottom(), 0});
  return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
}

// Moves `rect`, no larger than `area`, the least it takes to lie inside it.
QRect MovedInside(QRect rect, const QRect& area) {
  rect.setSize(rect.size().boundedTo(area.size()));
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
  return rect;
}

}  // namespace

QRect FitInside(const QRect& frame, const QRect& area) {
  return MovedInside(frame, area);
}

QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.append(screen->availableGeometry());
  return areas;
}

QRect BestScreenArea(const QRect& frame, const QList<QRect>& areas) {
  QRect best;
  long long bestOverlap = 0;
  long long nearest = std::numeric_limits<long long>::max();
  for (const QRect& area : areas) {
    const long long overlap = Area(area.intersected(frame));
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      best = area;
    }
  }
  if (bestOverlap > 0)
    return best;
  for (const QRect& area : areas) {
    if (const long long distance = Distance(frame, area); distance < nearest) {
      nearest = distance;
      best = area;
    }
  }
  return best;
}

QRect FitOnScreens(const QRect& frame, const QList<QRect>& areas) {
  QRegion uncovered(frame);
  for (const QRect& area : areas)
    uncovered -= QRegion(area);
  if (uncovered.isEmpty() || areas.isEmpty())
    return frame;
  return MovedInside(frame, BestScreenArea(frame, areas));
}

QRect PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& area) {
  constexpr int kGap = 8;
  const QSize wanted = size.boundedTo(area.size());
  // Narrower or shorter than asked is fine down to half the size asked.
  const QSize least = wanted / 2;
  struct TSide {
    int Room;  // pixels free beyond the owner on that side
    bool Horizontal;
    bool After;  // right of or below the owner
  };
  const TSide sides[] = {
      {area.right() - owner.right() - kGap, true, true},
      {area.bottom() - owner.bottom() - kGap, false, true},
      {owner.left() - area.left() - kGap, true, false},
      {owner.top() - area.top() - kGap, false, false},
  };
  for (const TSide& side : sides) {
    const int needed = side.Horizontal ? least.width() : least.height();
    if (side.Room < needed || needed <= 0)
      continue;
    QRect placed(owner.topLeft(), wanted);
    if (side.Horizontal) {
      placed.setWidth(std::min(wanted.width(), side.Room));
      placed.moveLeft(side.After ? owner.right() + 1 + kGap : owner.left() - kGap - placed.width());
    } else {
      placed.setHeight(std::min(wanted.height(), side.Room));
      placed.moveTop(side.After ? owner.bottom() + 1 + kGap : owner.top() - kGap - placed.height());
    }
    return MovedInside(placed, area);
  }
  // No side has room: on the screen, as near the owner as it goes.
  return MovedInside(QRect(owner.topLeft(), wanted), area);
}
