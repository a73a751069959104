#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace quartigiro {

// Every control's focus mark follows one rule: the control with the focus wears it while the
// player's last input in its window was a key. A press of the mouse, a finger or a pen hides every
// mark until the next key, so a mouse player never sees one. The window keeps which came last.
bool showsFocusMark(const QWidget& control);

// The game's keyboard-focus mark: square dots with gaps as wide along the inside of `area`,
// `inset` dots in from its edges. `area` is in the logical pixels of the painter's device, and a
// dot is `dot` logical pixels wide. The mark is laid out in the device's own pixels, a dot being
// a whole number of them, so that at 1.5x as at 2x every dot is whole and sharp; the painter is
// left as it was given.
void drawFocusMark(QPainter& painter, const QRect& area, int dot, int inset, const QColor& ink);

}  // namespace quartigiro
