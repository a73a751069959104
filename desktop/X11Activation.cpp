// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "X11Activation.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "XcbAtom.h"

namespace quartigiro {

namespace {

// The time of the user's action that made the launch: the number after "_TIME" that launchers
// put at the end of a startup id, or XCB_CURRENT_TIME when the id carries none.
xcb_timestamp_t launchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) {
        return XCB_CURRENT_TIME;
    }
    bool ok = false;
    const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
    return ok && time <= 0xffffffffULL ? static_cast<xcb_timestamp_t>(time) : XCB_CURRENT_TIME;
}

// A value of a startup-notification message, quoted, as that protocol allows for any value.
QByteArray quoted(const QByteArray& value) {
    QByteArray text = value;
    text.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + text + '"';
}

// Startup-notification messages go to every client as a run of 20-byte client messages on the
// root window: the first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, the text
// ending with a NUL byte.
void broadcastStartupMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t sender,
                             const QByteArray& message) {
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    QByteArray bytes = message;
    bytes.append('\0');
    constexpr qsizetype kChunk = 20;
    for (qsizetype from = 0; from < bytes.size(); from += kChunk) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = from == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + from,
                    static_cast<std::size_t>(std::min(kChunk, bytes.size() - from)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

}  // namespace

void activateOnX11(QWidget& window, const QByteArray& startupId) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !window.isWindow()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) {
        return;
    }
    const xcb_window_t root = geometry->root;

    // Ties the window to the launch, as a window mapped for it would be.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        internAtom(connection, "_NET_STARTUP_ID"),
                        internAtom(connection, "UTF8_STRING"), 8,
                        static_cast<uint32_t>(startupId.size()), startupId.constData());

    // The EWMH request to activate a window: from an application (1), at the launch's time, while
    // none of this program's windows is active.
    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = id;
    activate.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 1;
    activate.data.data32[1] = launchTime(startupId);
    activate.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&activate));

    broadcastStartupMessage(connection, root, id, "remove: ID=" + quoted(startupId));
    xcb_flush(connection);
}

}  // namespace quartigiro
