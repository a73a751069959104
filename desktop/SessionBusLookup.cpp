/*
 * Judges whether a session bus can be found from the address text, or else from one stat of a
 * socket, without connecting to anything.
 */
#include "SessionBusLookup.h"

#include <sys/stat.h>
#include <QFile>
#include <QtGlobal>

namespace quartigiro {

namespace {

bool isSocket(const QString& path) {
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

bool sessionBusCanBeFound(const QString& address, const QString& runtimeDir) {
    if (!address.isEmpty()) {
        // The address is not tried: "unix:path=/gone" still gives true.
        return !address.startsWith(QLatin1String("autolaunch:"));
    }
    // Without the first test, an empty folder would mean /bus at the root.
    return !runtimeDir.isEmpty() && isSocket(runtimeDir + QStringLiteral("/bus"));
}

bool sessionBusCanBeFound() {
    // An unset variable reads as empty here.
    return sessionBusCanBeFound(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

}  // namespace quartigiro
