// Dialog units to pixels, and the font of a dialog's text (private to the
// platform layer).
#pragma once

#include <QFont>
#include <QRect>

#include "platform/resources/resource.h"

struct TDialogMetrics {
  QFont Font;  // the text of the controls
  // The average character width and the height of the template's font: a
  // horizontal unit is a quarter of the width, a vertical one an eighth of
  // the height.
  int BaseWidth = 0;
  int BaseHeight = 0;

  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(const TResourceRect& rect) const;
};

// The template's font (any face maps to the installed sans-serif) sets the
// units; the text is shown at that size or, where some text of the dialog
// would be clipped, at the largest smaller size at which none is.
TDialogMetrics DialogMetricsFor(const TDialogTemplate& dialog);

// Whether the control's text, with its mnemonic marks taken out, fits its
// rectangle in that font.
bool TextFits(const TControlTemplate& control, const QRect& pixels, const QFont& font);
