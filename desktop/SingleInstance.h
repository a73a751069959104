// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "SessionBus.h"

class QWidget;

namespace quartigiro {

// What a start's claim to the game's name came to.
enum class HandOver {
    // This start owns the name now: it is the game.
    OwnsTheName,
    // The game that holds the name took this start's launch and comes to the front: this start
    // ends with status 0.
    HandedOver,
    // The bus would not give out the name at all (its policy, say): no game can hold it, and this
    // start is a game of its own.
    NameRefused,
    // The bus did not answer the claim in time: this start is a game of its own.
    BusDidNotAnswer,
    // Another process holds the name but did not answer in time (stopped, or gone): this start
    // is a game of its own.
    RunningGameDidNotAnswer,
};

// One game per desktop session. The first start owns the application's well-known name on the
// session bus and answers the freedesktop org.freedesktop.Application interface there, at the
// object path made from that name; a later start asks it to come to the front and ends. Desktops
// that start the game through D-Bus activation (DBusActivatable in the desktop entry) call
// Activate on the name themselves. Where there is no session bus (a bare X server, a kiosk),
// every start is a game of its own.
//
// All of it runs on the connection the start first asked the bus on (SessionBus), through libdbus
// itself: the claim before Qt starts, so that a start that hands over builds no application at
// all, and the name's calls from Qt's event loop once the window is there.
class SingleInstance {
public:
    // `applicationId`: the desktop entry's file name without ".desktop", which a D-Bus
    // activatable desktop entry also uses as its bus name.
    explicit SingleInstance(const QString& applicationId);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // What this start was launched with, as org.freedesktop.Application's platform data: the
    // launcher's X11 startup id and Wayland activation token, each where it is no longer than a
    // real one can be. Read it before the QApplication is made, as Qt's platform plugins take
    // both out of the environment when they start.
    static QVariantMap launchData();

    // On `connection`, a bus known to answer (SessionBus): claims the name and, where another game
    // holds it, passes `launch` to that game, which then comes to the front. Every wait, the
    // running game's answer included, ends by `deadline`; nothing is left waiting after it
    // returns. The running game is pinged first, which its bus connection answers even while its
    // window is busy: one that does not is stopped or gone. One that answers the ping has its
    // request, even if it does not say so before the deadline. The connection is kept only where
    // this start owns the name.
    HandOver claim(BusConnection connection, const QVariantMap& launch, Deadline deadline);

    // The window that Activate brings to the front, set once; from then on, the name's calls are
    // answered from Qt's event loop, for as long as the window lasts, which must end before this
    // object. An Activate that comes before (the bus started the game for it) is this start's own
    // launch: its tokens go where Qt's platform plugin takes a launch's tokens from.
    void setWindow(QWidget& window);

private:
    struct Calls;
    friend struct Calls;

    // Nothing where another process holds the name.
    std::optional<HandOver> claimName(Deadline deadline);
    HandOver passToRunningGame(const QVariantMap& launch, Deadline deadline);
    // What org.freedesktop.Application's every method does here: the game opens no files and has
    // no actions. The calls that come within one frame bring the window forward once, for the
    // last of them.
    void bringForward(const QVariantMap& platformData);
    void raise(const QVariantMap& platformData);

    QByteArray serviceName_;
    QByteArray objectPath_;
    BusConnection connection_;
    bool ownsTheName_ = false;
    QPointer<QWidget> window_;
    QVariantMap pendingLaunch_;
    bool raiseQueued_ = false;
};

}  // namespace quartigiro
