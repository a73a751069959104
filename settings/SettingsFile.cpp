// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <variant>

#include "Echo.h"
#include "IniText.h"
#include "Translation.h"

namespace quartigiro {

namespace {

const QString kRelativePath = QStringLiteral("quartigiro/quartigiro.conf");

QString cannotBeRead(const QString& path) {
    return translated("Settings",
                      "quartigiro: %1 non si può leggere; valgono le scelte predefinite")
        .arg(echoed(path));
}

QString notAFile(const QString& path) {
    return translated("Settings",
                      "quartigiro: %1 non è un file ordinario; valgono le scelte predefinite")
        .arg(echoed(path));
}

QString tooLarge(const QString& path) {
    return translated("Settings", "quartigiro: %1 supera i %2 KB; valgono le scelte predefinite")
        .arg(echoed(path))
        .arg(kLargestSettingsFile / 1024);
}

QString cannotBeWritten(const QString& path) {
    return translated("Settings",
                      "quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non "
                      "finisce")
        .arg(echoed(path));
}

QString noHome() {
    return translated("Settings",
                      "quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta "
                      "vale finché il gioco non finisce");
}

// The text of a settings file, nothing where there is none, or the line that says why it was
// passed over.
struct NoFile {};
using FileText = std::variant<NoFile, QByteArray, QString>;

// Looked at before it is opened, and opened without waiting: opening a FIFO for reading waits for
// a writer, and reading a device may never end. Checked again once open, in case the name was
// given to something else in between.
FileText textOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat before{};
    if (::stat(name.constData(), &before) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileText(NoFile{})
                                                   : FileText(cannotBeRead(path));
    }
    // A folder in the file's place is a file that cannot be read, whoever put it there.
    if (S_ISDIR(before.st_mode)) {
        return cannotBeRead(path);
    }
    if (!S_ISREG(before.st_mode)) {
        return notAFile(path);
    }
    if (before.st_size > kLargestSettingsFile) {
        return tooLarge(path);
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return cannotBeRead(path);
    }
    struct stat opened{};
    FileText text = cannotBeRead(path);
    if (::fstat(fd, &opened) != 0) {
        text = cannotBeRead(path);
    } else if (!S_ISREG(opened.st_mode)) {
        text = notAFile(path);
    } else {
        QByteArray bytes;
        bytes.resize(kLargestSettingsFile + 1);
        qint64 got = 0;
        ssize_t n = 0;
        do {
            n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
            got += n > 0 ? n : 0;
        } while ((n > 0 || (n < 0 && errno == EINTR)) && got < bytes.size());
        if (n < 0) {
            text = cannotBeRead(path);
        } else if (got > kLargestSettingsFile) {
            text = tooLarge(path);
        } else {
            bytes.truncate(got);
            text = std::move(bytes);
        }
    }
    ::close(fd);
    return text;
}

// An administrator may write True or FALSE; anything else (yes, 1, a list) is not a choice we
// can be sure of.
std::optional<bool> switchValue(const QByteArray& value) {
    const QByteArray text = value.trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare("false", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

// Seconds as a grown-up writes them, "1.5" or "1,5"; none for anything else.
std::optional<double> secondsIn(const QByteArray& value) {
    bool ok = false;
    const double seconds = QString::fromUtf8(value.trimmed()).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

// The scan's time on an item written as seconds, as a grown-up would write it.
QString secondsOf(ScanInterval interval) {
    return QString::number(static_cast<double>(interval.count()) / 1000.0);
}

// The file's switch mode and scan interval, and what could not be used of them.
void readSwitchAccess(const IniText& file, FileReading& reading, QStringList& problems) {
    if (const std::optional<QByteArray> mode = file.value(kSwitchKey)) {
        reading.switchMode = switchModeNamed(mode->trimmed().toStdString());
        if (!reading.switchMode) {
            problems.append(
                translated("Settings", "%1 deve valere off, one o two; vale la scelta predefinita")
                    .arg(QLatin1String(kSwitchKey)));
        }
    }
    if (const std::optional<QByteArray> value = file.value(kScanIntervalKey)) {
        const QString bounds =
            translated("Settings", "%1 deve essere un numero di secondi da %2 a %3")
                .arg(QLatin1String(kScanIntervalKey), secondsOf(kShortestScanInterval),
                     secondsOf(kLongestScanInterval));
        const std::optional<double> seconds = secondsIn(*value);
        if (!seconds) {
            problems.append(translated("Settings", "%1; vale la scelta predefinita").arg(bounds));
            return;
        }
        // Far beyond the bounds is still only the nearest bound.
        const ScanInterval asked{std::llround(std::clamp(*seconds, 0.0, 3600.0) * 1000.0)};
        reading.scanInterval = boundedScanInterval(asked);
        if (*reading.scanInterval != asked) {
            problems.append(translated("Settings", "%1; vale %2")
                                .arg(bounds, secondsOf(*reading.scanInterval)));
        }
    }
}

FileReading readingOf(const QString& path, const IniText& file) {
    FileReading reading;
    QStringList problems;
    if (!file.wellFormed()) {
        problems.append(translated("Settings",
                                   "non è tutto in formato INI; vale solo ciò che si è potuto "
                                   "leggere"));
    }
    QStringList wrong;
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        const char* key = keyOf(kChoices[i]);
        if (const std::optional<QByteArray> value = file.value(key)) {
            reading.choices[i] = switchValue(*value);
            if (!reading.choices[i]) {
                wrong.append(QLatin1String(key));
            }
        }
    }
    if (!wrong.isEmpty()) {
        problems.append(
            translated("Settings", "%1 deve valere true o false; vale la scelta predefinita")
                .arg(wrong.join(QLatin1String(", "))));
    }
    // As written: the code is named as written where no shipped language has it.
    if (const std::optional<QByteArray> language = file.value(kLanguageKey)) {
        reading.language = QString::fromUtf8(*language).trimmed();
    }
    readSwitchAccess(file, reading, problems);
    if (!problems.isEmpty()) {
        reading.problem = QStringLiteral("quartigiro: %1: %2")
                              .arg(echoed(path), problems.join(QLatin1String("; ")));
    }
    return reading;
}

// A folder named in an XDG variable, which the base directories take only when absolute.
QString absoluteFolder(const QString& folder) {
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

QString writeKey(const QString& path, const char* key, const QByteArray& value) {
    if (path.isEmpty()) {
        return noHome();
    }
    const FileText before = textOf(path);
    // A file that could not be read whole is not replaced with what little was understood.
    if (std::holds_alternative<QString>(before)) {
        return cannotBeWritten(path);
    }
    IniText text(std::holds_alternative<QByteArray>(before) ? std::get<QByteArray>(before)
                                                            : QByteArray());
    text.set(key, value);
    QSaveFile file(path);
    const bool saved = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                       file.write(text.text()) == text.text().size() && file.commit();
    return saved ? QString() : cannotBeWritten(path);
}

}  // namespace

SettingsPaths SettingsPaths::forThisUser() {
    SettingsPaths paths;
    // Qt's own lookup takes a relative folder, and the root for a home that is not set.
    QString userFolder = absoluteFolder(qEnvironmentVariable("XDG_CONFIG_HOME"));
    if (userFolder.isEmpty()) {
        const QString home = absoluteFolder(qEnvironmentVariable("HOME"));
        if (!home.isEmpty()) {
            userFolder = home + QStringLiteral("/.config");
        }
    }
    if (!userFolder.isEmpty()) {
        paths.user = userFolder + u'/' + kRelativePath;
    }
    const QString systemFolders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    const QStringList folders = systemFolders.isEmpty()
                                    ? QStringList{QStringLiteral("/etc/xdg")}
                                    : systemFolders.split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        if (const QString absolute = absoluteFolder(folder); !absolute.isEmpty()) {
            paths.systemWide.append(absolute + u'/' + kRelativePath);
        }
    }
    return paths;
}

FileReading readSettingsFile(const QString& path) {
    const FileText text = textOf(path);
    if (const QString* problem = std::get_if<QString>(&text)) {
        FileReading reading;
        reading.problem = *problem;
        return reading;
    }
    if (const QByteArray* bytes = std::get_if<QByteArray>(&text)) {
        return readingOf(path, IniText(*bytes));
    }
    return {};
}

QString writeChoice(const QString& path, Choice choice, bool on) {
    return writeKey(path, keyOf(choice), on ? "true" : "false");
}

QString writeLanguage(const QString& path, const QString& code) {
    return writeKey(path, kLanguageKey, code.toUtf8());
}

QString writeSwitchMode(const QString& path, SwitchMode mode) {
    return writeKey(path, kSwitchKey, nameOf(mode));
}

QString writeScanInterval(const QString& path, ScanInterval interval) {
    return writeKey(path, kScanIntervalKey, secondsOf(interval).toUtf8());
}

bool canBeKept(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat file{};
    if (::stat(name.constData(), &file) == 0) {
        // QSaveFile replaces no file it may not write.
        if (!S_ISREG(file.st_mode) || file.st_size > kLargestSettingsFile ||
            ::access(name.constData(), R_OK | W_OK) != 0) {
            return false;
        }
    }
    // The folder that takes the new file, or the first of its parents that is there to make it.
    QString folder = QFileInfo(path).path();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).path() != folder) {
        folder = QFileInfo(folder).path();
    }
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 &&
           QFileInfo(folder).isDir();
}

}  // namespace quartigiro
