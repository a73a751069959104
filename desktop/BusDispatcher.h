// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

struct DBusConnection;
struct DBusWatch;

namespace quartigiro {

// Runs a libdbus connection from Qt's event loop on the thread that builds it: the connection
// reads and writes when its socket is ready, and what comes in goes to the connection's handlers.
// The connection is only served, never waited on: it makes no call that waits for an answer, so
// it needs no timeouts. It must outlive the dispatcher.
class BusDispatcher : public QObject {
    Q_OBJECT

public:
    explicit BusDispatcher(DBusConnection* connection, QObject* parent = nullptr);
    ~BusDispatcher() override;
    BusDispatcher(const BusDispatcher&) = delete;
    BusDispatcher& operator=(const BusDispatcher&) = delete;

private:
    // libdbus's callbacks, which speak its types.
    struct Callbacks;
    friend struct Callbacks;

    void watch(DBusWatch* watch);
    void handle(DBusWatch* watch, unsigned int condition);
    // Soon, from the event loop: libdbus forbids dispatching from inside its own callbacks.
    void dispatchSoon();
    void dispatch();

    DBusConnection* connection_;
    bool dispatchQueued_ = false;
};

}  // namespace quartigiro
