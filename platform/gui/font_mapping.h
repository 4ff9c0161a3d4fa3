// Windows font faces mapped to the installed fonts (private to the platform
// layer).
#pragma once

#include <QFont>
#include <string_view>

#include "platform/gui/font.h"

// "Fixedsys" is the installed fixed-pitch font: a bitmap face of one size on
// Windows, so the requested height is not followed. "MS Sans Serif" and the
// other dialog faces are the installed sans-serif font.
QFont ResolveFont(const TFont& font);

// The sans-serif font for dialog text of that point size.
QFont SansSerifFont(double pointSize);
