/*
 * Marks a running game by holding a write lock on a file in the runtime directory. The constructor
 * takes the lock and keeps the descriptor open until destruction, which releases it; isHeld asks
 * the kernel about the same path. The file stays behind, so only the lock tells.
 */
#include "RunningGameMark.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace quartigiro {

namespace {

QByteArray markPath(const QString& runtimeDir, const QString& applicationId) {
    if (runtimeDir.isEmpty()) {
        return {};
    }
    return QFile::encodeName(runtimeDir + QLatin1Char('/') + applicationId +
                             QStringLiteral(".lock"));
}

// The whole file, as a lock of `type`.
struct flock wholeFile(short type) {
    // Zero l_start and l_len reach to the end of the file, and the OFD commands require l_pid to
    // be zero.
    struct flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// Never follows a link someone may have put there, and never waits on a pipe.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

}  // namespace

RunningGameMark::RunningGameMark(const QString& runtimeDir, const QString& applicationId) {
    const QByteArray path = markPath(runtimeDir, applicationId);
    if (path.isEmpty()) {
        return;
    }
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | kOpenFlags, 0600);
    if (descriptor < 0) {
        return;
    }
    struct flock lock = wholeFile(F_WRLCK);
    // The lock belongs to this open file, not to the process, so isHeld closing its own descriptor
    // cannot drop it.
    if (::fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

RunningGameMark::~RunningGameMark() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool RunningGameMark::isHeld(const QString& runtimeDir, const QString& applicationId) {
    const QByteArray path = markPath(runtimeDir, applicationId);
    if (path.isEmpty()) {
        return false;
    }
    const int descriptor = ::open(path.constData(), O_RDONLY | kOpenFlags);
    if (descriptor < 0) {
        return false;
    }
    // Asks whether a lock would be refused, without taking one.
    struct flock lock = wholeFile(F_RDLCK);
    // A read lock conflicts only with a write lock; a failed query counts as not held.
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

QString RunningGameMark::runtimeDirectory() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or relative value gives an empty string, with which no mark is taken.
    return dir.startsWith(QLatin1Char('/')) ? dir : QString();
}

}  // namespace quartigiro
