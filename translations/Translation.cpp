// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "Language.h"

namespace quartigiro {

namespace {

struct Catalogue {
    QTranslator translator;
    QString code = QString::fromLatin1(kDesignLanguage);
    bool installed = false;
};

Catalogue& catalogue() {
    // Never destroyed: Qt may still look a text up in it while the program ends.
    static auto* const only = new Catalogue;
    return *only;
}

}  // namespace

void Translation::use(const QString& code) {
    Catalogue& c = catalogue();
    const bool installed = c.installed;
    if (installed) {
        QCoreApplication::removeTranslator(&c.translator);
    }
    // The catalogues are compiled into the program: a language that ships always loads.
    (void)c.translator.load(QStringLiteral(":/translations/quartigiro_%1.qm").arg(code));
    c.code = code;
    // Qt's default locale is the language's, so that what Qt tells of the program's language says
    // it: the accessibility bus answers a screen reader's question for the application's locale
    // with it (AT-SPI's Application.GetLocale).
    if (const Language* language = shippedLanguage(code)) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language->tag)));
    }
    if (installed) {
        // Every widget hears QEvent::LanguageChange.
        QCoreApplication::installTranslator(&c.translator);
    }
}

QString Translation::code() {
    return catalogue().code;
}

void Translation::installIntoApplication() {
    Catalogue& c = catalogue();
    if (!c.installed && QCoreApplication::instance() != nullptr) {
        c.installed = QCoreApplication::installTranslator(&c.translator);
    }
}

QString translated(const char* context, const char* source) {
    const QString found = catalogue().translator.translate(context, source);
    return found.isEmpty() ? QString::fromUtf8(source) : found;
}

}  // namespace quartigiro
