// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "Environment.h"

struct DBusConnection;
struct DBusMessage;

namespace quartigiro {

// When a start stops waiting for the session bus and the game it may find there.
using Deadline = std::chrono::steady_clock::time_point;

// The milliseconds left until `deadline`, never less than 0: the timeout of a call made now.
int millisecondsLeft(Deadline deadline);

// A private libdbus connection, closed when let go.
struct CloseBusConnection {
    void operator()(DBusConnection* connection) const;
};
using BusConnection = std::unique_ptr<DBusConnection, CloseBusConnection>;

struct UnrefBusMessage {
    void operator()(DBusMessage* message) const;
};
using BusMessage = std::unique_ptr<DBusMessage, UnrefBusMessage>;

// Sends `call` on `connection` and reads the connection until its answer (a return or an error)
// or `deadline`, whichever comes first: nothing where no answer came in time or the bus went away.
// libdbus's own blocking calls wait for a connection's authentication without a limit, so none is
// used. Other messages read meanwhile go to the connection's handlers as they come.
BusMessage callUntil(DBusConnection* connection, DBusMessage* call, Deadline deadline);

// The session bus as one start of the game uses it. libdbus, and so every part of Qt that asks
// the bus anything, waits up to 25 s for a bus's first answer, whatever timeout the call was
// given, and launches a bus of its own (dbus-launch, a fork) where it finds none. So the bus is
// asked once, before Qt starts, with a wait that ends at a deadline, and a start whose bus is
// absent or silent keeps all of Qt off it: its accessibility bridge, the desktop portal and the
// game's own screen-reader watch then find no bus at once and do without one. A screen reader
// cannot reach the game through such a bus either.
class SessionBus {
public:
    enum class State {
        Answers,  // the bus said hello in time: the start may claim the game's name on it
        Absent,   // there is none to be found
        Silent,   // there is one, but it did not answer in time (stopped, or overloaded)
    };

    // Where libdbus would look for the bus, given DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR:
    // the address, else the socket `runtimeDir`/bus. Nothing where it would launch one instead: no
    // address and no socket, or an address that itself asks for a launch ("autolaunch:").
    static std::optional<QByteArray> addressFor(const QString& address, const QString& runtimeDir);

    // Asks the bus at `address` for a hello, waiting until `deadline` at the latest; the
    // connection made for it is closed again.
    static State ask(const std::optional<QByteArray>& address, Deadline deadline);

    // Asks this process's bus, before the QApplication is built. An absent or silent bus is kept
    // from Qt from now on.
    explicit SessionBus(Deadline deadline);
    // Gives the environment back as it was, for the programs the game starts.
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    State state() const { return state_; }

    // The connection that said hello, where the bus answers, for the one who claims the game's
    // name on it; nothing after the first call, or where the bus did not answer.
    BusConnection takeConnection() { return std::move(connection_); }

    // Once the QApplication is built. Qt connects to the session bus once for the whole run and
    // keeps the outcome, a failure as well: where this start keeps off the bus, it connects now,
    // to an address that names no bus, and the variable is given back. Does nothing where the
    // bus answers.
    void qtStarted();

private:
    // Where the bus answers, the connection it answered on is kept in `kept`.
    static State connect(const std::optional<QByteArray>& address, Deadline deadline,
                         BusConnection* kept);
    void keepQtOffTheBus();

    // Before the state: the constructor keeps the connection while it works the state out.
    BusConnection connection_;
    State state_;
    // While Qt starts, where the bus does not answer: the player's address and choice of portal
    // are set aside, to be given back as these go.
    std::optional<Environment::Scoped> noAddress_;
    std::optional<Environment::Scoped> noPortal_;
};

}  // namespace quartigiro
