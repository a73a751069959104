// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SessionBus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <ostream>

namespace quartigiro {
namespace {

using namespace std::chrono_literals;

// What a folder holds where the bus's socket would be.
enum class AtBus { Nothing, PlainFile, Socket };

// A folder whose `bus` is what the case says. The socket listens for as long as the folder lasts
// but never answers: its connections wait in the backlog, as with a bus that was stopped.
class RuntimeDir {
public:
    // The checks in here are EXPECT ones because gtest's ASSERT macros return from the function,
    // which a constructor does not allow.
    explicit RuntimeDir(AtBus atBus) {
        const QString bus = path() + QStringLiteral("/bus");
        if (atBus == AtBus::PlainFile) {
            QFile file(bus);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (atBus == AtBus::Socket) {
            socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            const QByteArray file = QFile::encodeName(bus);
            // Copying one byte less than the array holds leaves the last zero of `where{}` in
            // place, so the path stays terminated.
            std::strncpy(where.sun_path, file.constData(), sizeof(where.sun_path) - 1);
            EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&where), sizeof(where)), 0);
            EXPECT_EQ(::listen(socket_, 4), 0);
        }
    }
    // Closes the socket before `dir_`, destroyed after this body, removes the folder.
    ~RuntimeDir() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

    QString path() const { return dir_.path(); }

private:
    // Made before the constructor's body runs, which already calls path().
    QTemporaryDir dir_;
    // Stays -1 unless the case asks for a socket, so the destructor closes only what was opened.
    int socket_ = -1;
};

struct LookupCase {
    const char* what;
    // Empty stands for no address given.
    const char* address;
    bool runtimeDirSet;
    AtBus atBus;
    bool found;
    // Lets gtest print a failing case by its description instead of the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const LookupCase& c) {
        return out << c.what;
    }
};

class LookingForTheBus : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookingForTheBus, FindsOneOnlyWhereLibdbusWouldWithoutLaunchingOne) {
    const LookupCase& c = GetParam();
    // Made even where the case does not pass the folder on: with "no address and no runtime
    // folder" a socket does exist, but addressFor() is not told where.
    const RuntimeDir runtime(c.atBus);
    const std::optional<QByteArray> found = SessionBus::addressFor(
        QString::fromLatin1(c.address), c.runtimeDirSet ? runtime.path() : QString());
    EXPECT_EQ(found.has_value(), c.found);
    // Only an address worked out from the folder has its text checked; for a given one, it is
    // enough that a value comes back.
    if (found && *c.address == '\0') {
        EXPECT_EQ(*found, "unix:path=" + QFile::encodeName(runtime.path()) + "/bus");
    }
}

// The first case has nothing in the folder, so a given address counts as found without a socket
// there. Tests are named by index because gtest allows no spaces or commas in test names, and the
// descriptions have both.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookingForTheBus,
    ::testing::Values(
        LookupCase{"an address given", "unix:path=/run/user/1000/bus", true, AtBus::Nothing, true},
        LookupCase{"an address that asks for a launch", "autolaunch:", true, AtBus::Nothing, false},
        LookupCase{"no address, a bus socket in the runtime folder", "", true, AtBus::Socket, true},
        LookupCase{"no address, nothing in the runtime folder", "", true, AtBus::Nothing, false},
        LookupCase{"no address, a plain file named bus", "", true, AtBus::PlainFile, false},
        LookupCase{"no address and no runtime folder", "", false, AtBus::Socket, false}),
    [](const auto& test) { return std::to_string(test.index); });

TEST(AskingTheBus, FindsNoneWhereThereIsNoneToFindOrToReach) {
    // Far longer than these calls should need, so that Absent comes from the address and not from
    // time running out.
    const Deadline deadline = std::chrono::steady_clock::now() + 60s;
    EXPECT_EQ(SessionBus::ask(std::nullopt, deadline), SessionBus::State::Absent);
    EXPECT_EQ(SessionBus::ask(QByteArray("unix:path=/nonexistent/bus"), deadline),
              SessionBus::State::Absent);
    EXPECT_EQ(SessionBus::ask(QByteArray("none:"), deadline), SessionBus::State::Absent);
}

// The socket's backlog takes the connection, so the bus is reached and only its answer is lacking:
// that is what sets Silent apart from Absent. The short deadline bounds the wait.
TEST(AskingTheBus, GivesUpOnABusThatNeverAnswersOnceItsTimeIsUp) {
    const RuntimeDir stopped(AtBus::Socket);
    const Deadline deadline = std::chrono::steady_clock::now() + 200ms;
    EXPECT_EQ(SessionBus::ask(SessionBus::addressFor(QString(), stopped.path()), deadline),
              SessionBus::State::Silent);
}

// Where there is no bus, Qt is kept off it (and off the desktop portal it would ask over it) while
// the application is built; the player's own environment comes back for the programs the game
// starts.
TEST(KeepingQtOffTheBus, GivesThePlayersEnvironmentBackAsItWas) {
    // The environment belongs to the whole test process, so the real address is put back at the
    // end. Whether it was set is kept apart from its value, so that an unset variable ends up
    // unset and not empty.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Differs from the "1" expected while the bus object lives, so the check after the block can
    // tell that the old value came back.
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "0");
    {
        // The variables must be set before this line and are checked again after the block, as the
        // object changes them for its lifetime and its destructor restores them.
        const SessionBus bus(std::chrono::steady_clock::now() + 60s);
        EXPECT_EQ(bus.state(), SessionBus::State::Absent);
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("none:"));
        EXPECT_EQ(qgetenv("QT_NO_XDG_DESKTOP_PORTAL"), QByteArray("1"));
    }
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/nonexistent/bus"));
    EXPECT_EQ(qgetenv("QT_NO_XDG_DESKTOP_PORTAL"), QByteArray("0"));
    qunsetenv("QT_NO_XDG_DESKTOP_PORTAL");
    if (hadAddress) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    } else {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
}  // namespace quartigiro
