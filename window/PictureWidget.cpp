// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "PictureWidget.h"

#include <QPainter>

#include "DirectionPicture.h"

namespace quartigiro {

// Paints one artwork at a fixed size: plain while the word list is empty, as a direction picture
// once setWords() has filled it.
PictureWidget::PictureWidget(Artwork artwork, QSize size, QWidget* parent)
    : QWidget(parent), artwork_(artwork) {
    setFixedSize(size);
}

void PictureWidget::setWords(const QStringList& words) {
    // The same words set again cost no repaint.
    if (words != words_) {
        words_ = words;
        update();
    }
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Read at each paint, as it can change when the window moves to another screen.
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(QPoint(0, 0), words_.isEmpty()
                                         ? artworkPixmap(artwork_, size(), ratio)
                                         : directionPixmap(artwork_, words_, size(), ratio));
}

}  // namespace quartigiro
