// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace quartigiro {

// A language the game speaks: its code (ISO 639-1) and its name in itself.
struct Language {
    const char* code;
    const char* name;
};

// The languages the game ships a catalogue for, the design's own first. Adding one is a
// catalogue, translations/quartigiro_<code>.ts, and a line here.
inline constexpr std::array kLanguages{
    Language{"it", "Italiano"}, Language{"en", "English"}, Language{"fr", "Français"},
    Language{"de", "Deutsch"},  Language{"es", "Español"},
};

// The design's language, where no other is asked for or can be found.
inline constexpr const char* kDesignLanguage = "it";

// Whether `code` is one of kLanguages.
bool isShipped(const QString& code);

// The languages the system asks for, most wanted first, as gettext looks for them: LANGUAGE (a
// list), then the locale of messages, the first of LC_ALL, LC_MESSAGES and LANG that is set, each
// reduced to its language ("fr_CH.UTF-8" is "fr"). Where that locale is C or POSIX (C.UTF-8
// too), or none is set, the system asks for none, LANGUAGE or not.
QStringList systemLanguages(const QString& language, const QString& lcAll,
                            const QString& lcMessages, const QString& lang);
// The same from this process's environment.
QStringList systemLanguages();

// Which language this run plays in, and what to tell a grown-up about it.
struct LanguageChoice {
    QString code;
    // A code asked for (on the command line or in a settings file) that no catalogue has; the
    // game then plays in the design's language. Empty when none was.
    QString unknown;
};

// The language to play in: the one asked for on the command line for this run, else the one in
// the settings, else the first the system asks for that is shipped, else the design's. A code
// asked for that is not shipped gives the design's language, and is named in `unknown`.
LanguageChoice chooseLanguage(const QString& commandLine, const QString& settings,
                              const QStringList& system);

}  // namespace quartigiro
