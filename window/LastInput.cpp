#include "LastInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quartigiro {

LastInput::LastInput(QWidget& window) : QObject(&window), window_(window) {
    // The application sees a key sent straight to a control, which never passes the window, as
    // well as those typed into the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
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

bool LastInput::inWindow(const QObject* receiver) const {
    if (receiver->isWidgetType()) {
        return static_cast<const QWidget*>(receiver)->window() == &window_;
    }
    return receiver->isWindowType() && receiver == window_.windowHandle();
}

// Seen before the control it is for: a key that moves the focus lands with the mark on, a press
// that gives a control the focus lands with it off.
void LastInput::setFromKeyboard(bool fromKeyboard) {
    if (window_.testAttribute(Qt::WA_KeyboardFocusChange) == fromKeyboard) {
        return;
    }
    window_.setAttribute(Qt::WA_KeyboardFocusChange, fromKeyboard);
    if (QWidget* focused = window_.focusWidget()) {
        focused->update();
    }
}

}  // namespace quartigiro
