// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ColourButton.h"

#include <QPainter>
#include <algorithm>

#include "FocusMark.h"

namespace quartigiro {

ColourButton::ColourButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {}

void ColourButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool sunken = isDown() || isChecked();

    // The border is laid out in device pixels, so that at 1.5x as at 2x every edge falls on a
    // pixel boundary and no edge blends into the face.
    const qreal ratio = devicePixelRatioF();
    const int width = qRound(QPushButton::width() * ratio);
    const int height = qRound(QPushButton::height() * ratio);
    const int line = std::max(1, qRound(ratio));
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(0, 0, width, height, face_);
    // One ring of the border, `depth` lines in from the edge. The bottom-right colour is drawn
    // last, so that it owns the top-right and bottom-left corners, as on a classic desktop.
    auto ring = [&](int depth, const QColor& topLeft, const QColor& bottomRight) {
        const int in = depth * line;
        const QRect r(in, in, width - 2 * in, height - 2 * in);
        painter.fillRect(r.left(), r.top(), r.width(), line, topLeft);
        painter.fillRect(r.left(), r.top(), line, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom() - line + 1, r.width(), line, bottomRight);
        painter.fillRect(r.right() - line + 1, r.top(), line, r.height(), bottomRight);
    };
    if (sunken) {
        ring(0, colours.color(QPalette::Shadow), colours.color(QPalette::Light));
        ring(1, colours.color(QPalette::Dark), face_);
    } else {
        ring(0, colours.color(QPalette::Light), colours.color(QPalette::Shadow));
        ring(1, face_, colours.color(QPalette::Dark));
    }
    painter.restore();
    if (showsFocusMark(*this)) {
        // A dotted rectangle one line in from the border's two, its dots a line wide.
        drawFocusMark(painter, rect(), 1, 3, colours.color(QPalette::ButtonText));
    }

    // Pressed, the caption moves down and right with the face.
    const int shift = sunken ? 1 : 0;
    // A painter lays text out in the application's direction, not the widget's.
    painter.setLayoutDirection(layoutDirection());
    painter.setFont(font());
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

}  // namespace quartigiro
