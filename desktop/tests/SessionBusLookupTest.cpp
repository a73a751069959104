/*
 * Checks when sessionBusCanBeFound() reports a session bus, given an address and a runtime folder.
 * Each case builds a real temporary folder with nothing, a plain file or a socket at `bus`, then
 * passes its path, or an empty string when the case has no runtime folder.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <ostream>

#include "SessionBusLookup.h"

namespace quartigiro {
namespace {

// What the runtime folder holds where the bus's socket would be.
enum class AtBus { Nothing, PlainFile, Socket };

// One row of the table: `address` and `runtimeDirSet` shape the arguments, `atBus` the folder, and
// `found` is the expected answer.
struct LookupCase {
    const char* what;
    const char* address;
    bool runtimeDirSet;
    AtBus atBus;
    bool found;
    // GoogleTest prints a parameter with this operator, so a failure shows the case's description.
    friend std::ostream& operator<<(std::ostream& out, const LookupCase& c) {
        return out << c.what;
    }
};

// A folder whose `bus` is what the case says; the socket listens for as long as the folder lasts.
class RuntimeDir {
public:
    explicit RuntimeDir(AtBus atBus) {
        const QString bus = dir_.path() + QStringLiteral("/bus");
        if (atBus == AtBus::PlainFile) {
            QFile file(bus);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (atBus == AtBus::Socket) {
            socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Zeroed first, and strncpy() copies at most one byte less than the array, so the path
            // always ends in a NUL.
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(bus);
            std::strncpy(where.sun_path, path.constData(), sizeof(where.sun_path) - 1);
            // bind() is what creates the socket's file in the folder.
            EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&where), sizeof(where)), 0);
        }
    }
    ~RuntimeDir() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    // A copy would close the same descriptor a second time.
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    // Stays -1 when no socket was made, and the destructor then closes nothing.
    int socket_ = -1;
};

class SessionBusLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SessionBusLookup, FindsABusOnlyWhereLibdbusWouldWithoutLaunchingOne) {
    const LookupCase& c = GetParam();
    const RuntimeDir runtime(c.atBus);
    EXPECT_EQ(sessionBusCanBeFound(QString::fromLatin1(c.address),
                                   c.runtimeDirSet ? runtime.path() : QString()),
              c.found);
}

// The last case does put a socket in the folder but withholds the path, so the answer must be no.
// Tests are named by index because the descriptions hold spaces and commas, which test names may
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBusLookup,
    ::testing::Values(
        LookupCase{"an address given", "unix:path=/run/user/1000/bus", true, AtBus::Nothing, true},
        LookupCase{"an address that asks for a launch", "autolaunch:", true, AtBus::Nothing, false},
        LookupCase{"no address, a bus socket in the runtime folder", "", true, AtBus::Socket, true},
        LookupCase{"no address, nothing in the runtime folder", "", true, AtBus::Nothing, false},
        LookupCase{"no address, a plain file named bus", "", true, AtBus::PlainFile, false},
        LookupCase{"no address and no runtime folder", "", false, AtBus::Socket, false}),
    [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace quartigiro
