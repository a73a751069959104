#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quartigiro {

// The game's keyboard-focus mark: square dots with gaps as wide along the inside of `area`,
// `inset` dots in from its edges. `area` is in the logical pixels of the painter's device, and a
// dot is `dot` logical pixels wide. The mark is laid out in the device's own pixels, a dot being
// a whole number of them, so that at 1.5x as at 2x every dot is whole and sharp; the painter is
// left as it was given.
void drawFocusMark(QPainter& painter, const QRect& area, int dot, int inset, const QColor& ink);

}  // namespace quartigiro
