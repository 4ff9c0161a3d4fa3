// Keeping top-level windows on the screens attached now: a position saved on
// another screen layout, or at another scale factor, must not leave a window
// out of reach.
#pragma once

#include <QList>
#include <QRect>

// The free areas (without panels and docks) of the screens attached, in the
// window system's pixels.
QList<QRect> ScreenAreas();

// The area of the screen that holds most of `frame`, or the one nearest to it
// when it lies on none; an empty rectangle when there are no screens.
QRect BestScreenArea(const QRect& frame, const QList<QRect>& areas);

// `frame` itself when the screens cover it whole; otherwise shrunk to the
// best screen's area where it is larger, and moved as little as it takes to
// lie inside it.
QRect FitOnScreens(const QRect& frame, const QList<QRect>& areas);

// `frame` shrunk to `area` where it is larger and moved as little as it
// takes to lie inside it.
QRect FitInside(const QRect& frame, const QRect& area);

// Where a window of `size`, owned by a window with the outer rectangle
// `owner`, goes when it has no saved place: beside its owner on the owner's
// screen, so that both stay in view where the screen has room for it.
QRect PlaceBesideOwner(const QRect& owner, const QSize& size, const QRect& area);
