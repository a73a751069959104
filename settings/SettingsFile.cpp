// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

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
    if (!problems.isEmpty()) {
        reading.problem =
            QStringLiteral("quartigiro: %1: %2").arg(path, problems.join(QLatin1String("; ")));
    }
    return reading;
}

QString writeChoice(const QString& path, Choice choice, bool on) {
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QLatin1String(keyOf(choice)), on);
        // QSettings writes a new file beside the old one and renames it over it (QSaveFile), so
        // a write that fails half-way leaves the old file whole. Its status cannot tell a file
        // it could not write from one it rewrote after failing to parse it: the file read back
        // can.
        file.sync();
    }
    if (readSettingsFile(path).choices[static_cast<std::size_t>(choice)] == on) {
        return {};
    }
    return cannotBeWritten(path);
}

QString writeLanguage(const QString& path, const QString& code) {
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QLatin1String(kLanguageKey), code);
        file.sync();
    }
    if (readSettingsFile(path).language == code) {
        return {};
    }
    return cannotBeWritten(path);
}

}  // namespace quartigiro
