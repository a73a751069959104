// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Language.h"

#include <QtGlobal>

namespace quartigiro {

namespace {

// "fr_CH.UTF-8@euro" is French; "C", "C.UTF-8" and "POSIX" are no language.
QString languageOf(const QString& locale) {
    const QString code = locale.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
    if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX")) {
        return {};
    }
    return code.toLower();
}

}  // namespace

bool isShipped(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return true;
        }
    }
    return false;
}

QStringList systemLanguages(const QString& language, const QString& lcAll,
                            const QString& lcMessages, const QString& lang) {
    // The one locale that decides messages is the first of the three that is set.
    QString locale;
    for (const QString& candidate : {lcAll, lcMessages, lang}) {
        if (!candidate.trimmed().isEmpty()) {
            locale = candidate.trimmed();
            break;
        }
    }
    const QString localeLanguage = languageOf(locale);
    // As gettext does, a C locale (or none) asks for the program's own texts, whatever LANGUAGE
    // says: LC_ALL=C is how a script asks for them.
    if (localeLanguage.isEmpty()) {
        return {};
    }
    QStringList listed = language.split(u':', Qt::SkipEmptyParts);
    listed << localeLanguage;
    QStringList wanted;
    for (const QString& each : listed) {
        const QString code = languageOf(each.trimmed());
        if (!code.isEmpty() && !wanted.contains(code)) {
            wanted << code;
        }
    }
    return wanted;
}

QStringList systemLanguages() {
    return systemLanguages(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

LanguageChoice chooseLanguage(const QString& commandLine, const QString& settings,
                              const QStringList& system) {
    for (const QString& asked : {commandLine, settings}) {
        if (asked.isEmpty()) {
            continue;
        }
        if (isShipped(asked)) {
            return {asked, {}};
        }
        return {QString::fromLatin1(kDesignLanguage), asked};
    }
    for (const QString& wanted : system) {
        if (isShipped(wanted)) {
            return {wanted, {}};
        }
    }
    return {QString::fromLatin1(kDesignLanguage), {}};
}

}  // namespace quartigiro
