#include "LinkWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quartigiro {

LinkWidget::LinkWidget(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void LinkWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

void LinkWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void LinkWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void LinkWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace quartigiro
