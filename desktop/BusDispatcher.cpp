// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "BusDispatcher.h"

#include <dbus/dbus.h>

#include <QSocketNotifier>

namespace quartigiro {

namespace {

// The notifiers Qt's event loop watches one of libdbus's sockets with: one for each way the
// watch asks for.
struct WatchedSocket {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;

    void enable(DBusWatch* watch) const {
        const bool enabled = dbus_watch_get_enabled(watch) != FALSE;
        for (QSocketNotifier* notifier : {read, write}) {
            if (notifier != nullptr) {
                notifier->setEnabled(enabled);
            }
        }
    }
};

// libdbus lets a watch go from inside the very notifier's signal: the notifiers are stopped at
// once and deleted once the event loop is back.
void letGo(void* data) {
    auto* socket = static_cast<WatchedSocket*>(data);
    for (QSocketNotifier* notifier : {socket->read, socket->write}) {
        if (notifier != nullptr) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    delete socket;
}

WatchedSocket* watchedSocket(DBusWatch* watch) {
    return static_cast<WatchedSocket*>(dbus_watch_get_data(watch));
}

}  // namespace

struct BusDispatcher::Callbacks {
    static dbus_bool_t add(DBusWatch* watch, void* self) {
        static_cast<BusDispatcher*>(self)->watch(watch);
        return TRUE;
    }
    static void remove(DBusWatch* watch, void* /*self*/) {
        dbus_watch_set_data(watch, nullptr, nullptr);
    }
    static void toggle(DBusWatch* watch, void* /*self*/) {
        if (const WatchedSocket* socket = watchedSocket(watch)) {
            socket->enable(watch);
        }
    }
    static void statusChanged(DBusConnection* /*connection*/, DBusDispatchStatus status,
                              void* self) {
        if (status == DBUS_DISPATCH_DATA_REMAINS) {
            static_cast<BusDispatcher*>(self)->dispatchSoon();
        }
    }
};

BusDispatcher::BusDispatcher(DBusConnection* connection, QObject* parent)
    : QObject(parent), connection_(connection) {
    dbus_connection_set_watch_functions(connection_, Callbacks::add, Callbacks::remove,
                                        Callbacks::toggle, this, nullptr);
    dbus_connection_set_dispatch_status_function(connection_, Callbacks::statusChanged, this,
                                                 nullptr);
    // What came in before the event loop served the connection.
    if (dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        dispatchSoon();
    }
}

BusDispatcher::~BusDispatcher() {
    dbus_connection_set_dispatch_status_function(connection_, nullptr, nullptr, nullptr);
    dbus_connection_set_watch_functions(connection_, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void BusDispatcher::watch(DBusWatch* watch) {
    const int fd = dbus_watch_get_unix_fd(watch);
    const unsigned int flags = dbus_watch_get_flags(watch);
    auto* socket = new WatchedSocket;
    if ((flags & DBUS_WATCH_READABLE) != 0) {
        socket->read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(socket->read, &QSocketNotifier::activated, this,
                [this, watch] { handle(watch, DBUS_WATCH_READABLE); });
    }
    if ((flags & DBUS_WATCH_WRITABLE) != 0) {
        socket->write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        connect(socket->write, &QSocketNotifier::activated, this,
                [this, watch] { handle(watch, DBUS_WATCH_WRITABLE); });
    }
    dbus_watch_set_data(watch, socket, letGo);
    socket->enable(watch);
}

void BusDispatcher::handle(DBusWatch* watch, unsigned int condition) {
    // The watch may be gone after this (the bus hung up): only the connection is used from here.
    dbus_watch_handle(watch, condition);
    dispatch();
}

void BusDispatcher::dispatchSoon() {
    if (dispatchQueued_) {
        return;
    }
    dispatchQueued_ = true;
    QMetaObject::invokeMethod(this, &BusDispatcher::dispatch, Qt::QueuedConnection);
}

void BusDispatcher::dispatch() {
    dispatchQueued_ = false;
    while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
}

}  // namespace quartigiro
