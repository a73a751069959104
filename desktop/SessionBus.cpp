// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SessionBus.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <memory>

namespace quartigiro {

namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of a kind libdbus does not know: a connection to it fails at once, touching nothing.
constexpr char kNoBus[] = "none:";
// Qt's desktop services ask the desktop portal over the session bus as the QApplication is built,
// unless this is set; with no bus to ask, Qt 6.8 never frees that call's watcher.
constexpr char kNoPortalVariable[] = "QT_NO_XDG_DESKTOP_PORTAL";

bool isSocket(const QString& path) {
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

struct UnrefPendingCall {
    void operator()(DBusPendingCall* call) const { dbus_pending_call_unref(call); }
};

// Whether the bus on `connection` answers a hello before `deadline`.
bool saysHello(DBusConnection* connection, Deadline deadline) {
    const BusMessage hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                        DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) {
        return false;
    }
    const BusMessage answer = callUntil(connection, hello.get(), deadline);
    return answer && dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

}  // namespace

void CloseBusConnection::operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

void UnrefBusMessage::operator()(DBusMessage* message) const {
    dbus_message_unref(message);
}

BusMessage callUntil(DBusConnection* connection, DBusMessage* call, Deadline deadline) {
    DBusPendingCall* sent = nullptr;
    if (!dbus_connection_send_with_reply(connection, call, &sent,
                                         std::max(1, millisecondsLeft(deadline))) ||
        sent == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<DBusPendingCall, UnrefPendingCall> pending(sent);
    while (!dbus_pending_call_get_completed(pending.get())) {
        const int left = millisecondsLeft(deadline);
        if (left == 0 || !dbus_connection_read_write_dispatch(connection, left)) {
            dbus_pending_call_cancel(pending.get());
            return nullptr;
        }
    }
    BusMessage answer(dbus_pending_call_steal_reply(pending.get()));
    // What libdbus itself answers for a call whose connection closed.
    if (answer && dbus_message_is_error(answer.get(), DBUS_ERROR_NO_REPLY)) {
        return nullptr;
    }
    return answer;
}

int millisecondsLeft(Deadline deadline) {
    using std::chrono::milliseconds;
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max(left, milliseconds(0)).count());
}

std::optional<QByteArray> SessionBus::addressFor(const QString& address,
                                                 const QString& runtimeDir) {
    if (!address.isEmpty()) {
        if (address.startsWith(QLatin1String("autolaunch:"))) {
            return std::nullopt;
        }
        return address.toUtf8();
    }
    const QString socket = runtimeDir + QStringLiteral("/bus");
    if (runtimeDir.isEmpty() || !isSocket(socket)) {
        return std::nullopt;
    }
    // libdbus's own escaping of a path in an address.
    char* escaped = dbus_address_escape_value(QFile::encodeName(socket).constData());
    if (escaped == nullptr) {
        return std::nullopt;
    }
    QByteArray found = QByteArrayLiteral("unix:path=") + escaped;
    dbus_free(escaped);
    return found;
}

SessionBus::State SessionBus::ask(const std::optional<QByteArray>& address, Deadline deadline) {
    return connect(address, deadline, nullptr);
}

SessionBus::State SessionBus::connect(const std::optional<QByteArray>& address, Deadline deadline,
                                      BusConnection* kept) {
    if (!address) {
        return State::Absent;
    }
    DBusError error;
    dbus_error_init(&error);
    BusConnection connection(dbus_connection_open_private(address->constData(), &error));
    dbus_error_free(&error);
    if (!connection) {
        return State::Absent;
    }
    // A bus that goes away must not end the game with it, as libdbus would by default.
    dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    if (!saysHello(connection.get(), deadline)) {
        return State::Silent;
    }
    if (kept != nullptr) {
        *kept = std::move(connection);
    }
    return State::Answers;
}

SessionBus::SessionBus(Deadline deadline)
    : state_(connect(addressFor(qEnvironmentVariable(kAddressVariable),
                                qEnvironmentVariable("XDG_RUNTIME_DIR")),
                     deadline, &connection_)) {
    if (state_ != State::Answers) {
        keepQtOffTheBus();
    }
}

SessionBus::~SessionBus() = default;

void SessionBus::qtStarted() {
    if (!noAddress_) {
        return;
    }
    // The first connection is the one Qt keeps for the whole run.
    QDBusConnection::sessionBus();
    noAddress_.reset();
    noPortal_.reset();
}

void SessionBus::keepQtOffTheBus() {
    noAddress_.emplace(kAddressVariable, kNoBus);
    noPortal_.emplace(kNoPortalVariable, "1");
}

}  // namespace quartigiro
