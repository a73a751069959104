#include "LinkWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "AccessibleFactory.h"
#include "FocusMark.h"
#include "LinkAccessible.h"

namespace quartigiro {

LinkWidget::LinkWidget(QWidget* parent) : QLabel(parent) {
    installAccessible<LinkWidget, LinkAccessible>();
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab, never by a click, so a click elsewhere keeps the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void LinkWidget::activate() {
    emit clicked();
}

void LinkWidget::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (showsFocusMark(*this)) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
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
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace quartigiro
