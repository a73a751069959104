// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "WindowFrame.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "Platform.h"
#include "XcbAtom.h"

namespace quartigiro {

namespace {

// The window's whole frame, title bar included, in the middle of the free area of the screen the
// window is on. Before the window manager has framed it, the frame is the window itself.
void centre(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QWindow* handle = window.windowHandle();
    QRect frame = handle != nullptr ? window.geometry().marginsAdded(handle->frameMargins())
                                    : window.geometry();
    frame.moveCenter(screen->availableGeometry().center());
    // A window's position is its frame's.
    window.move(frame.topLeft());
}

// Watches the two properties the window manager writes on the window once it manages it.
class X11Frame : public QObject, public QAbstractNativeEventFilter {
public:
    X11Frame(QWidget& window, xcb_connection_t* connection)
        : QObject(&window),
          window_(window),
          connection_(connection),
          frameExtents_(internAtom(connection, "_NET_FRAME_EXTENTS")),
          allowedActions_(internAtom(connection, "_NET_WM_ALLOWED_ACTIONS")),
          maximiseAcross_(internAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ")),
          maximiseDown_(internAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11Frame() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != window_.internalWinId() || notify->state != XCB_PROPERTY_NEW_VALUE) {
            return false;
        }
        // Acted on later, once Qt itself has seen the change (it rereads the frame's margins).
        if (notify->atom == frameExtents_ && !centred_) {
            centred_ = true;
            QMetaObject::invokeMethod(this, [this] { centre(window_); }, Qt::QueuedConnection);
        } else if (notify->atom == allowedActions_ && !sizeFixed_) {
            QMetaObject::invokeMethod(this, &X11Frame::refuseMaximise, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The window is centred again once the frame is known, and once more if fixing the size
    // changed the frame (openbox drops its resize handle): both happen as the window manager
    // takes the window on, before the player can move it. Afterwards the place is the player's.
    void refuseMaximise() {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window_.internalWinId()),
                             allowedActions_, XCB_ATOM_ATOM, 0, 64);
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_, cookie, nullptr));
        if (!reply || reply->format != 32) {
            return;
        }
        const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i) {
            if (actions[i] == maximiseAcross_ || actions[i] == maximiseDown_) {
                sizeFixed_ = true;
                centred_ = false;
                window_.setFixedSize(window_.size());
                return;
            }
        }
    }

    QWidget& window_;
    xcb_connection_t* connection_;
    xcb_atom_t frameExtents_;
    xcb_atom_t allowedActions_;
    xcb_atom_t maximiseAcross_;
    xcb_atom_t maximiseDown_;
    bool centred_ = false;
    bool sizeFixed_ = false;
};

// Puts the window back to its normal size whenever the compositor has maximised it.
class WaylandFrame : public QObject {
public:
    explicit WaylandFrame(QWidget& window) : QObject(&window), window_(window) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            window_.isMaximized()) {
            // Not from inside the state change itself: the request goes out afterwards.
            QMetaObject::invokeMethod(
                this,
                [this] { window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void settleOnDesktop(QWidget& window) {
    centre(window);
    if (onX11()) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            new X11Frame(window, x11->connection());
        }
    } else if (onWayland()) {
        new WaylandFrame(window);
    }
}

}  // namespace quartigiro
