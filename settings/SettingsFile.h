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
    // (`scan-interval`), a number beyond its bounds taken as the nearest; nothing where the file
    // has no such key or none that can be read.
    std::optional<SwitchMode> switchMode;
    std::optional<ScanInterval> scanInterval;
    // Empty when the file was read whole (or is not there); else one line telling a grown-up
    // what was passed over and why.
    QString problem;
};

// The files this user's game reads: the user's own and, under it, a school's defaults for every
// user, most important first, as the XDG base directories are ordered.
struct SettingsPaths {
    // Empty where there is no home to keep the user's choices in.
    QString user;
    QStringList systemWide;

    // Where they are for this process, as the XDG base directories have them: the user's in
    // $XDG_CONFIG_HOME, else in ~/.config; the school's in each folder of $XDG_CONFIG_DIRS, else in
    // /etc/xdg. A relative folder in either variable is no folder, and with neither
    // $XDG_CONFIG_HOME nor $HOME naming one the user has no file: nothing is written outside a
    // home.
    static SettingsPaths forThisUser();
};

// The largest settings file read: a school's file with every key and a page of comments is a few
// kilobytes.
inline constexpr qint64 kLargestSettingsFile = 64 * 1024;

// Reads one INI settings file (a file that is not there says nothing and is no problem). Only a
// regular file is opened, never a FIFO or a device that could keep the game waiting, and only one
// of at most kLargestSettingsFile bytes.
FileReading readSettingsFile(const QString& path);

// Sets one key in the file, leaving every other line of it as it was (IniText). The file is
// replaced whole, never written into: a write that fails half-way leaves the old one. Returns an
// empty string when the file holds the choice now, else a line telling why it could not.
QString writeChoice(const QString& path, Choice choice, bool on);
// The same for the language, the switch mode and the scan's time on an item.
QString writeLanguage(const QString& path, const QString& code);
QString writeSwitchMode(const QString& path, SwitchMode mode);
QString writeScanInterval(const QString& path, ScanInterval interval);

// Whether a choice could be kept in the file at `path` now: there is a path, the file is one the
// game reads and may replace, and its folder (or the nearest one that is there, where the file's
// is still to be made) takes a new file. A read-only folder, or a file-system mounted read-only,
// takes none.
bool canBeKept(const QString& path);

// The key of the language in a settings file.
inline constexpr const char* kLanguageKey = "language";

}  // namespace quartigiro
