// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ScanRing.h"

#include <QPainter>
#include <QWidget>

#include "GamePalette.h"

namespace quartigiro {

namespace {

// The line along the middle of the ring.
QRectF middleOf(const QRectF& around) {
    // Half the stroke falls on each side of this line, so 2 + 8 / 2 = 6 puts the ring's inner edge
    // 2 pixels from the item and its outer edge 10.
    constexpr qreal kOut = ScanRing::kGap + ScanRing::kWidth / 2;
    return around.adjusted(-kOut, -kOut, kOut, kOut);
}

}  // namespace

void ScanRing::place(QWidget& widget, std::optional<QRectF> around, Shape shape) {
    if (around == around_ && shape == shape_) {
        return;
    }
    // bounds() reads around_, so the old ring's area has to be marked before the field is
    // overwritten, or parts of that ring could stay on screen.
    if (around_) {
        widget.update(bounds());
    }
    around_ = around;
    shape_ = shape;
    if (around_) {
        widget.update(bounds());
    }
}

QRect ScanRing::bounds() const {
    // The stroke's outer half and a pixel of antialiasing.
    constexpr qreal kOut = kWidth / 2 + 1;
    // Needs around_ to hold a value, which callers check first; rounding outwards keeps fractional
    // edges inside the repainted area.
    return middleOf(*around_).adjusted(-kOut, -kOut, kOut, kOut).toAlignedRect();
}

void ScanRing::draw(QPainter& painter) const {
    if (!around_) {
        return;
    }
    const QRectF line = middleOf(*around_);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The order matters: the 4 pixel core goes over the 8 pixel edge, leaving 2 pixels of black on
    // either side.
    for (const auto& [colour, width] : {std::pair{QColor(colour::kScanRingEdge), kWidth},
                                        std::pair{QColor(colour::kScanRingCore), kWidth / 2}}) {
        painter.setPen(QPen(colour, width));
        if (shape_ == Shape::Round) {
            painter.drawEllipse(line);
        } else {
            painter.drawRoundedRect(line, kWidth, kWidth);
        }
    }
    painter.restore();
}

}  // namespace quartigiro
