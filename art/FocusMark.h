#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quartigiro {

// The game's keyboard-focus mark: square dots `dot` pixels wide, with gaps as wide, along the
// inside of `mark`. The painter's coordinates must be device pixels (a widget's painter scaled
// by 1 / devicePixelRatio), so that at 1.5x as at 2x every dot is whole and sharp.
void drawFocusMark(QPainter& painter, const QRect& mark, int dot, const QColor& ink);

}  // namespace quartigiro
