// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "Choice.h"
#include "SwitchAccess.h"

namespace quartigiro {

// What one settings file says of each choice: nothing where it has no key, or none that can be
// read.
using FileChoices = std::array<std::optional<bool>, kChoices.size()>;

struct FileReading {
    FileChoices choices;
    // The language the file asks for (the key `language`), as written; nothing where it has no
    // such key.
    std::optional<QString> language;
    // The switch mode (the key `switch`), and the one-switch scan's time on an item in seconds
    // (`scan-interval`), kept within its bounds; nothing where the file has no such key or none
    // that can be read.
    std::optional<SwitchMode> switchMode;
    std::optional<ScanInterval> scanInterval;
    // Empty when the file was read whole (or is not there); else one line telling a grown-up
    // what was passed over and why.
    QString problem;
};

// The files this user's game reads: the user's own and, under it, a school's defaults for every
// user, most important first, as the XDG base directories are ordered.
struct SettingsPaths {
    QString user;
    QStringList systemWide;

    // Where they are for this process: $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS, or their defaults
    // ~/.config and /etc/xdg.
    static SettingsPaths forThisUser();
};

// Reads one INI settings file (a file that is not there says nothing and is no problem).
FileReading readSettingsFile(const QString& path);

// Sets one key in the file, leaving its other keys as they are. Returns an empty string when
// the file was replaced whole, else a line telling why it could not be.
QString writeChoice(const QString& path, Choice choice, bool on);
// The same for the language, the switch mode and the scan's time on an item.
QString writeLanguage(const QString& path, const QString& code);
QString writeSwitchMode(const QString& path, SwitchMode mode);
QString writeScanInterval(const QString& path, ScanInterval interval);

// The key of the language in a settings file.
inline constexpr const char* kLanguageKey = "language";

}  // namespace quartigiro
