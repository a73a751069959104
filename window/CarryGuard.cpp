// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CarryGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ContextMenuKeys.h"
#include "DragController.h"
#include "KeyboardController.h"

namespace quartigiro {

CarryGuard::CarryGuard(QWidget& form, QWidget& dial, DragController& drag, KeyboardController& keys)
    : form_(form), dial_(dial), drag_(&drag), keys_(&keys) {
    // The application sees an event before the window and its controls do: a press before it
    // gives a control the focus or asks for a context menu, a key before the shortcuts are
    // looked up for it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CarryGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!carrying() || !inWindow(watched)) {
        return false;
    }
    if (takesAway(watched, event)) {
        putBack();
        return false;
    }
    return keeps(event);
}

bool CarryGuard::carrying() const {
    // The window's controls are destroyed before the window, with events sent on the way.
    const DragController* drag = drag_.data();
    const KeyboardController* keys = keys_.data();
    return drag != nullptr && keys != nullptr && (drag->isDragging() || keys->isCarrying());
}

// The sun moves while the button or the finger that picked it up is held down.
bool CarryGuard::heldByButton() const {
    const DragController* drag = drag_.data();
    return drag != nullptr && drag->isDragging() && !drag->followsWithoutButton();
}

bool CarryGuard::inWindow(const QObject* receiver) const {
    const QWidget* window = form_.window();
    if (receiver->isWidgetType()) {
        return static_cast<const QWidget*>(receiver)->window() == window;
    }
    return receiver->isWindowType() && receiver == window->windowHandle();
}

bool CarryGuard::takesAway(const QObject* watched, const QEvent* event) const {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            return watched == form_.window();
        case QEvent::Hide:
            // The dial hides with the game's window and with the window that holds it, a
            // minimised one included.
            return watched == &dial_;
        case QEvent::MouseButtonPress:
            // Seen on the window, before any control: the button that holds the sun went up
            // where the window could not see it.
            return watched->isWindowType() &&
                   static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton &&
                   heldByButton();
        default:
            return false;
    }
}

// Whether `event` is kept from the window while the sun is carried.
bool CarryGuard::keeps(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton;
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::ShortcutOverride:
            // Claimed here, the keys are no shortcut: they come on as a key press, kept too.
            if (opensMenu(*static_cast<const QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return opensMenu(*static_cast<const QKeyEvent*>(event));
        default:
            return false;
    }
}

bool CarryGuard::opensMenu(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return std::find(kContextMenuKeys.begin(), kContextMenuKeys.end(), pressed) !=
           kContextMenuKeys.end();
}

void CarryGuard::putBack() {
    if (DragController* drag = drag_.data(); drag != nullptr && drag->isDragging()) {
        drag->putSunBack();
    }
    if (KeyboardController* keys = keys_.data(); keys != nullptr && keys->isCarrying()) {
        keys->putSunBack();
    }
}

}  // namespace quartigiro
