// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "FocusMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <QWindow>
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

FocusMark::FocusMark(QWidget& window) : QObject(&window), window_(window) {
    // The application sees a key sent straight to a control, which never passes the window, as
    // well as those typed into the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (inWindow(watched)) {
                setFromKeyboard(true);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (inWindow(watched)) {
                setFromKeyboard(false);
            }
            break;
        default:
            break;
    }
    return false;
}

// The window is the top-level one the game is shown in, its own or a kiosk's, found at each
// event: the game's window may be taken into a kiosk's after this starts.
bool FocusMark::inWindow(const QObject* receiver) const {
    const QWidget* window = window_.window();
    if (receiver->isWidgetType()) {
        return static_cast<const QWidget*>(receiver)->window() == window;
    }
    return receiver->isWindowType() && receiver == window->windowHandle();
}

// Seen before the control it is for: a key that moves the focus lands with the mark on, a press
// that gives a control the focus lands with it off.
void FocusMark::setFromKeyboard(bool fromKeyboard) {
    QWidget* window = window_.window();
    if (window->testAttribute(Qt::WA_KeyboardFocusChange) == fromKeyboard) {
        return;
    }
    window->setAttribute(Qt::WA_KeyboardFocusChange, fromKeyboard);
    if (QWidget* focused = window->focusWidget()) {
        focused->update();
    }
}

}  // namespace quartigiro
