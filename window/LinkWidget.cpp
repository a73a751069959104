// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "LinkWidget.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "AccessibleFactory.h"
#include "FocusMark.h"
#include "LinkAccessible.h"

namespace quartigiro {

LinkWidget::LinkWidget(QWidget* parent) : QWidget(parent) {
    installAccessible<LinkWidget, LinkAccessible>();
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab, never by a click, so a click elsewhere keeps the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

QString LinkWidget::text() const {
    return text_;
}

void LinkWidget::showLink(const LinkLabel& link) {
    const QString caption = QString::fromStdString(link.caption);
    const QColor colour(link.foreColor.red, link.foreColor.green, link.foreColor.blue);
    if (text_ == caption && font().bold() == link.bold &&
        palette().color(QPalette::WindowText) == colour) {
        return;
    }
    QFont bold = font();
    bold.setBold(link.bold);
    setFont(bold);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
    setText(caption);
    adjustSize();
}

void LinkWidget::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QSize LinkWidget::sizeHint() const {
    // One line, as tall as the font's ascent and descent, rounded up to whole pixels.
    const QFontMetricsF metrics(font());
    return {qCeil(metrics.horizontalAdvance(text_)), qCeil(metrics.height())};
}

void LinkWidget::activate() {
    emit clicked();
}

void LinkWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // On the baseline of a line that starts at the top left, to the subpixel.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(0, QFontMetricsF(font()).ascent()), text_);
    if (showsFocusMark(*this)) {
        // Round the text, in its own ink, as the buttons wear theirs.
        drawFocusMark(painter, rect(), 1, 0, palette().color(QPalette::WindowText));
    }
}

void LinkWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

void LinkWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
}

// A click is a press and a release of the left button over the label. A release whose press the
// label never had (the press that put down a sun carried with two clicks went to the window) is
// none.
void LinkWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        emit clicked();
    }
}

void LinkWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quartigiro
