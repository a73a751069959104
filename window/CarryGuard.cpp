// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CarryGuard.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ContextMenuKeys.h"
#include "DialWidget.h"
#include "Form1.h"
#include "SwitchInput.h"

namespace quartigiro {

CarryGuard::CarryGuard(Form1& form) : form_(form) {
    // The application sees an event before the window and its controls do: a press before it
    // gives a control the focus or asks for a context menu, a key before the shortcuts are
    // looked up for it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CarryGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!form_.carry().isCarrying() || !inWindow(watched)) {
        return false;
    }
    if (takesAway(watched, event)) {
        putBack();
        return false;
    }
    return keeps(event);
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
            return watched == form_.controls().Picture1;
        case QEvent::FocusOut: {
            // A sun stepped with the keys is carried by the dial's keys: the focus going to
            // another control takes it away. Another window taking the keys is the window's
            // deactivation, above, and no popup opens while a sun is carried.
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            return watched == form_.controls().Picture1 && form_.carry().steppedTo() &&
                   reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        }
        case QEvent::MouseButtonPress:
            // Seen on the window, before any control: the button that holds the sun went up
            // where the window could not see it.
            return watched->isWindowType() &&
                   static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton &&
                   form_.carry().heldByButton();
        default:
            return false;
    }
}

// Whether `event` is kept from the window while the sun is carried.
bool CarryGuard::keeps(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            // With switches the right button is switch 2, which drops a stepped sun as Enter
            // does, whether a scan or the arrows stepped it: handed to the switches here, before
            // the control under it takes the focus from the dial and, with it, the sun.
            if (mouse->button() == Qt::RightButton && form_.carry().steppedTo() &&
                form_.switches().mode() != SwitchMode::Off) {
                if (event->type() != QEvent::MouseButtonRelease) {
                    form_.switches().press(*mouse);
                }
                return true;
            }
            return mouse->button() != Qt::LeftButton;
        }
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
    form_.play([](Carry& carry) { return carry.putBack(); });
}

}  // namespace quartigiro
