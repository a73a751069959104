// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace quartigiro {

// A language the game speaks. `code` is its catalogue's: ISO 639-1, with the country where the
// game ships more than one way of writing the language, or where the language is chosen for the
// way one country writes it (pt_BR, zh_CN). `name` is the language in itself, as the Lingua menu
// and --lang help show it. `tag` is its BCP 47 name, which the locale and the accessibility bus
// are told. `voices` are speech-dispatcher's names for it, most wanted first, separated by
// spaces: the voice speaks with the first that the speech service lists (espeak-ng lists
// Mandarin as "cmn").
struct Language {
    const char* code;
    const char* name;
    const char* tag;
    const char* voices;
};

// The languages the game ships a catalogue for, the design's own first. Adding one is a
// catalogue, translations/quartigiro_<code>.ts, and a line here.
inline constexpr std::array kLanguages{
    Language{"it", "Italiano", "it-IT", "it"},
    Language{"en", "English (UK)", "en-GB", "en-GB en"},
    Language{"en_US", "English (US)", "en-US", "en-US en"},
    Language{"fr", "Français", "fr-FR", "fr-FR fr"},
    Language{"de", "Deutsch", "de-DE", "de-DE de"},
    Language{"es", "Español", "es-ES", "es-ES es"},
    Language{"pt_BR", "Português (Brasil)", "pt-BR", "pt-BR"},
    Language{"nl", "Nederlands", "nl-NL", "nl-NL nl"},
    Language{"pl", "Polski", "pl-PL", "pl-PL pl"},
    Language{"ca", "Català", "ca-ES", "ca-ES ca"},
    Language{"ru", "Русский", "ru-RU", "ru-RU ru"},
    Language{"ar", "العربية", "ar", "ar"},
    Language{"zh_CN", "简体中文", "zh-CN", "zh-CN zh cmn"},
};

// The design's language, where no other is asked for or can be found.
inline constexpr const char* kDesignLanguage = "it";

// The shipped language `code` names exactly, or nullptr.
const Language* shippedLanguage(const QString& code);

// Whether `code` is exactly one of kLanguages' codes.
bool isShipped(const QString& code);

// The shipped language a locale or language code finds, however it is written: in any case,
// with "_" or "-", with a country, a script, an encoding or a modifier ("fr", "FR", "fr-FR",
// "fr_FR.UTF-8@euro", "zh-Hans-CN"). The language of that country where one ships ("en_US"),
// else the language alone ("en_GB" is "en"), else the one way the game writes it ("pt_PT" and
// "pt" are "pt_BR"). Empty where none ships, and for C and POSIX, which name no language.
QString findShipped(const QString& written);

// The languages the system asks for, most wanted first, as written, as gettext looks for them:
// LANGUAGE (a list), then the locale of messages, the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Where that locale is C or POSIX (C.UTF-8 too), or none is set, the system asks for
// none, LANGUAGE or not.
QStringList systemLanguages(const QString& language, const QString& lcAll,
                            const QString& lcMessages, const QString& lang);
// The same from this process's environment.
QStringList systemLanguages();

// Which language this run plays in, and what to tell a grown-up about it.
struct LanguageChoice {
    QString code;
    // The codes asked for before the one found (on the command line, in a settings file or by
    // the system) that find no shipped language, each once, as written.
    QStringList unknown;
};

// The language to play in: the first that finds a shipped language (findShipped()) of the one
// asked for on the command line for this run, the one in the settings, and those the system
// asks for, in that order; else the design's.
LanguageChoice chooseLanguage(const QString& commandLine, const QString& settings,
                              const QStringList& system);

}  // namespace quartigiro
