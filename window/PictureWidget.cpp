#include "PictureWidget.h"

#include <QPainter>

namespace quartigiro {

PictureWidget::PictureWidget(Artwork artwork, QSize size, QWidget* parent)
    : QWidget(parent), artwork_(artwork) {
    setFixedSize(size);
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), artworkPixmap(artwork_, size(), devicePixelRatioF()));
}

}  // namespace quartigiro
