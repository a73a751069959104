#include "FocusMark.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace quartigiro {

bool showsFocusMark(const QWidget& control) {
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusMark(QPainter& painter, const QRect& area, int dot, int inset, const QColor& ink) {
    const qreal ratio = painter.device()->devicePixelRatio();
    // Rounded on their own, not scaled with the area: a dot of 1.5 pixels would blur.
    const int side = dot * std::max(1, qRound(ratio));
    const QRect device(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    const QRect mark = device.adjusted(inset * side, inset * side, -inset * side, -inset * side);

    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1 / ratio, 1 / ratio);
    for (int x = mark.left(); x <= mark.right() - side + 1; x += 2 * side) {
        painter.fillRect(x, mark.top(), side, side, ink);
        painter.fillRect(x, mark.bottom() - side + 1, side, side, ink);
    }
    for (int y = mark.top(); y <= mark.bottom() - side + 1; y += 2 * side) {
        painter.fillRect(mark.left(), y, side, side, ink);
        painter.fillRect(mark.right() - side + 1, y, side, side, ink);
    }
    painter.restore();
}

}  // namespace quartigiro
