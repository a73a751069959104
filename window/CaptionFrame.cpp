// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CaptionFrame.h"

#include <QPainter>

namespace quartigiro {

namespace {

// Where the caption starts, from the frame's left edge, and its margin on each side.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionMargin = 2;

}  // namespace

CaptionFrame::CaptionFrame(QWidget* parent) : QWidget(parent) {}

void CaptionFrame::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void CaptionFrame::setRing(std::optional<QRectF> around) {
    ring_.place(*this, around, ScanRing::Shape::Rounded);
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // A painter lays text out in the application's direction, not the widget's.
    painter.setLayoutDirection(layoutDirection());
    const QFontMetrics metrics = fontMetrics();
    // The top edge runs through the middle of the caption's capitals.
    const int top = metrics.ascent() - metrics.capHeight() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    // An etched line: a dark line with a light one just below and right of it.
    for (const auto& [offset, colour] : {std::pair{1, palette().color(QPalette::Light)},
                                         std::pair{0, palette().color(QPalette::Dark)}}) {
        painter.setPen(colour);
        painter.drawRect(box.translated(offset, offset));
    }
    const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionMargin,
                     metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
    ring_.draw(painter);
}

}  // namespace quartigiro
