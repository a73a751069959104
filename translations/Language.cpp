// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Language.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace quartigiro {

namespace {

// A locale or language code as written, read: its language in lower case and its country in
// upper case, each empty where it has none. The encoding and the modifier are not the language
// ("fr_FR.UTF-8@euro" is fr, FR), nor is a script ("zh-Hans-CN" is zh, CN); C and POSIX (C.UTF-8
// too) name no language.
struct Locale {
    QString language;
    QString country;
};

Locale readLocale(const QString& written) {
    static const QRegularExpression encodingOrModifier(QStringLiteral("[.@].*$"));
    QString code = written.trimmed().remove(encodingOrModifier);
    const QStringList parts = code.replace(u'-', u'_').split(u'_');
    if (parts[0].isEmpty()) {
        return {};
    }
    Locale locale{parts[0].toLower(), {}};
    if (locale.language == QLatin1String("c") || locale.language == QLatin1String("posix")) {
        return {};
    }
    for (qsizetype i = 1; i < parts.size() && locale.country.isEmpty(); ++i) {
        // A country is two letters or three digits; four letters are a script.
        if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i][0].isDigit())) {
            locale.country = parts[i].toUpper();
        }
    }
    return locale;
}

}  // namespace

const Language* shippedLanguage(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return &language;
        }
    }
    return nullptr;
}

bool isShipped(const QString& code) {
    return shippedLanguage(code) != nullptr;
}

QString findShipped(const QString& written) {
    const Locale locale = readLocale(written);
    if (locale.language.isEmpty()) {
        return {};
    }
    const QString regional = locale.language + u'_' + locale.country;
    if (!locale.country.isEmpty() && isShipped(regional)) {
        return regional;
    }
    if (isShipped(locale.language)) {
        return locale.language;
    }
    for (const Language& language : kLanguages) {
        if (QLatin1String(language.code).startsWith(locale.language + u'_')) {
            return QLatin1String(language.code);
        }
    }
    return {};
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
    // As gettext does, a C locale (or none) asks for the program's own texts, whatever LANGUAGE
    // says: LC_ALL=C is how a script asks for them.
    if (readLocale(locale).language.isEmpty()) {
        return {};
    }
    QStringList listed = language.split(u':', Qt::SkipEmptyParts);
    listed << locale;
    QStringList wanted;
    for (const QString& each : listed) {
        const QString code = each.trimmed();
        if (!readLocale(code).language.isEmpty() && !wanted.contains(code)) {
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
    QStringList asked;
    for (const QString& each : {commandLine, settings}) {
        if (!each.trimmed().isEmpty()) {
            asked << each.trimmed();
        }
    }
    asked << system;
    LanguageChoice choice{QString::fromLatin1(kDesignLanguage), {}};
    for (const QString& code : asked) {
        if (const QString found = findShipped(code); !found.isEmpty()) {
            choice.code = found;
            return choice;
        }
        if (!choice.unknown.contains(code)) {
            choice.unknown << code;
        }
    }
    return choice;
}

}  // namespace quartigiro
