#include "FocusMark.h"

#include <QPainter>

namespace quartigiro {

void drawFocusMark(QPainter& painter, const QRect& mark, int dot, const QColor& ink) {
    for (int x = mark.left(); x <= mark.right() - dot + 1; x += 2 * dot) {
        painter.fillRect(x, mark.top(), dot, dot, ink);
        painter.fillRect(x, mark.bottom() - dot + 1, dot, dot, ink);
    }
    for (int y = mark.top(); y <= mark.bottom() - dot + 1; y += 2 * dot) {
        painter.fillRect(mark.left(), y, dot, dot, ink);
        painter.fillRect(mark.right() - dot + 1, y, dot, dot, ink);
    }
}

}  // namespace quartigiro
