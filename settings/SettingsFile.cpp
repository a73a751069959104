// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cmath>

#include "Translation.h"

namespace quartigiro {

namespace {

const QString kRelativePath = QStringLiteral("quartigiro/quartigiro.conf");

QString cannotBeRead(const QString& path) {
    return translated("Settings",
                      "quartigiro: %1 non si può leggere; valgono le scelte predefinite")
        .arg(path);
}

QString cannotBeWritten(const QString& path) {
    return translated("Settings",
                      "quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non "
                      "finisce")
        .arg(path);
}

// An administrator may write True or FALSE; anything else (yes, 1, a list) is not a choice we
// can be sure of. A file this process wrote comes back from Qt's cache as the bool it was given.
std::optional<bool> switchValue(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

// Seconds as a grown-up writes them, "1.5" or "1,5" (which Qt reads as a list of two); none for
// anything else.
std::optional<double> secondsIn(const QVariant& value) {
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                                  : value.toString();
    bool ok = false;
    const double seconds = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

// The scan's time on an item written as seconds, as a grown-up would write it.
QString secondsOf(ScanInterval interval) {
    return QString::number(static_cast<double>(interval.count()) / 1000.0);
}

// The file's switch mode and scan interval, and what could not be used of them.
void readSwitchAccess(const QSettings& file, FileReading& reading, QStringList& problems) {
    const QString modeKey = QLatin1String(kSwitchKey);
    if (file.contains(modeKey)) {
        reading.switchMode =
            switchModeNamed(file.value(modeKey).toString().trimmed().toStdString());
        if (!reading.switchMode) {
            problems.append(
                translated("Settings", "%1 deve valere off, one o two; vale la scelta predefinita")
                    .arg(modeKey));
        }
    }
    const QString intervalKey = QLatin1String(kScanIntervalKey);
    if (file.contains(intervalKey)) {
        const std::optional<double> seconds = secondsIn(file.value(intervalKey));
        const ScanInterval asked{seconds ? std::llround(*seconds * 1000.0) : 0};
        reading.scanInterval = seconds ? boundedScanInterval(asked) : kDefaultScanInterval;
        if (!seconds || *reading.scanInterval != asked) {
            problems.append(
                translated("Settings", "%1 deve essere un numero di secondi da %2 a %3; vale %4")
                    .arg(intervalKey, secondsOf(kShortestScanInterval),
                         secondsOf(kLongestScanInterval), secondsOf(*reading.scanInterval)));
        }
    }
}

// Sets one key in the file to `value`, leaving its other keys as they are. QSettings writes a new
// file beside the old one and renames it over it (QSaveFile), so a write that fails half-way
// leaves the old file whole. Its status cannot tell a file it could not write from one it rewrote
// after failing to parse it: `holds`, which reads the file back, can.
template <typename Holds>
QString writeKey(const QString& path, const char* key, const QVariant& value, Holds holds) {
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QLatin1String(key), value);
        file.sync();
    }
    return holds(readSettingsFile(path)) ? QString() : cannotBeWritten(path);
}

}  // namespace

SettingsPaths SettingsPaths::forThisUser() {
    SettingsPaths paths;
    paths.user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
                 kRelativePath;
    QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first is the user's own folder.
    for (qsizetype i = 1; i < all.size(); ++i) {
        paths.systemWide.append(all[i] + u'/' + kRelativePath);
    }
    return paths;
}

FileReading readSettingsFile(const QString& path) {
    FileReading reading;
    const QFileInfo info(path);
    if (!info.exists()) {
        return reading;
    }
    // QSettings takes a folder in the file's place for an empty file; whoever put it there meant
    // a file.
    if (info.isDir() || !info.isReadable()) {
        reading.problem = cannotBeRead(path);
        return reading;
    }
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError) {
        reading.problem = cannotBeRead(path);
        return reading;
    }
    // Qt reads an INI file up to a line it cannot make sense of and keeps what it read.
    QStringList problems;
    if (file.status() == QSettings::FormatError) {
        problems.append(translated("Settings",
                                   "non è tutto in formato INI; vale solo ciò che si è potuto "
                                   "leggere"));
    }
    QStringList wrong;
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        const QString key = QLatin1String(keyOf(kChoices[i]));
        if (!file.contains(key)) {
            continue;
        }
        reading.choices[i] = switchValue(file.value(key));
        if (!reading.choices[i]) {
            wrong.append(key);
        }
    }
    if (!wrong.isEmpty()) {
        problems.append(
            translated("Settings", "%1 deve valere true o false; vale la scelta predefinita")
                .arg(wrong.join(QLatin1String(", "))));
    }
    const QString languageKey = QLatin1String(kLanguageKey);
    if (file.contains(languageKey)) {
        reading.language = file.value(languageKey).toString().trimmed();
    }
    readSwitchAccess(file, reading, problems);
    if (!problems.isEmpty()) {
        reading.problem =
            QStringLiteral("quartigiro: %1: %2").arg(path, problems.join(QLatin1String("; ")));
    }
    return reading;
}

QString writeChoice(const QString& path, Choice choice, bool on) {
    return writeKey(path, keyOf(choice), on, [choice, on](const FileReading& reading) {
        return reading.choices[static_cast<std::size_t>(choice)] == on;
    });
}

QString writeLanguage(const QString& path, const QString& code) {
    return writeKey(path, kLanguageKey, code,
                    [&code](const FileReading& reading) { return reading.language == code; });
}

QString writeSwitchMode(const QString& path, SwitchMode mode) {
    return writeKey(path, kSwitchKey, QString::fromLatin1(nameOf(mode)),
                    [mode](const FileReading& reading) { return reading.switchMode == mode; });
}

QString writeScanInterval(const QString& path, ScanInterval interval) {
    return writeKey(
        path, kScanIntervalKey, secondsOf(interval),
        [interval](const FileReading& reading) { return reading.scanInterval == interval; });
}

}  // namespace quartigiro
