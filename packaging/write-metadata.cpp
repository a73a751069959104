// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Writes the AppStream data or the desktop entry from its template, with each text of
// MetadataTexts.h in every language the game ships, from the game's own catalogues.
//
//     write_metadata xml|desktop <template> <output>
//
// Each template line holding `{{key}}` is written once for every text of that key and, for each,
// once per language: first untagged in English, as AppStream and the menus want the text a
// reader of no shipped language sees, then tagged with each other language, as xml:lang="fr" on
// the line's first element, or as Key[fr]= in a desktop entry. A line holding `{{language}}`
// names what the game shows in each language (its screenshots): it is written once per language
// with the language's code in its place, untagged for the design's language, in which the game
// plays for a reader of no shipped language, and tagged for every other. Every other line is
// copied as it is. A key no text has fails, so that a template cannot ship a placeholder.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "Language.h"
#include "MetadataTexts.h"
#include "Translation.h"

namespace quartigiro {
namespace {

// The language of the untagged texts.
constexpr const char* kUntagged = "en";

enum class Format { Xml, Desktop };

int fail(const QString& message) {
    std::fprintf(stderr, "write_metadata: %s\n", qPrintable(message));
    return 1;
}

QString escaped(const QString& text, Format format) {
    if (format == Format::Xml) {
        return text.toHtmlEscaped();
    }
    // The desktop entry's escapes for a string value (its specification, "Possible value types").
    QString out = text;
    return out.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"));
}

// `line` marked as being in `code`: the attribute on its first element, or the key's locale.
QString tagged(QString line, const QString& code, Format format) {
    if (format == Format::Xml) {
        static const QRegularExpression firstElement(QStringLiteral("<[A-Za-z_][\\w.-]*"));
        const QRegularExpressionMatch found = firstElement.match(line);
        return line.insert(found.capturedEnd(), QStringLiteral(" xml:lang=\"%1\"").arg(code));
    }
    return line.insert(line.indexOf(u'='), QStringLiteral("[%1]").arg(code));
}

// The languages in the order they are written: the untagged one first.
QStringList languagesInOrder() {
    QStringList codes{QString::fromLatin1(kUntagged)};
    for (const Language& language : kLanguages) {
        if (QString::fromLatin1(language.code) != codes.front()) {
            codes.append(QString::fromLatin1(language.code));
        }
    }
    return codes;
}

// `line`, or the lines it stands for in every language where it holds a placeholder.
bool expand(const QString& line, Format format, QStringList& out, QString& unknownKey) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([\\w.-]+)\\}\\}"));
    const QRegularExpressionMatch found = placeholder.match(line);
    if (!found.hasMatch()) {
        out.append(line);
        return true;
    }
    const QString key = found.captured(1);
    if (key == u"language") {
        for (const Language& language : kLanguages) {
            const QString code = QString::fromLatin1(language.code);
            QString written = line;
            written.replace(found.capturedStart(), found.capturedLength(), code);
            out.append(code == QString::fromLatin1(kDesignLanguage)
                           ? written
                           : tagged(written, code, format));
        }
        return true;
    }
    bool known = false;
    for (const MetadataText& text : kMetadataTexts) {
        if (QString::fromLatin1(text.key) != key) {
            continue;
        }
        known = true;
        for (const QString& code : languagesInOrder()) {
            Translation::use(code);
            QString written = line;
            written.replace(found.capturedStart(), found.capturedLength(),
                            escaped(translated("Metadata", text.source), format));
            out.append(code == QString::fromLatin1(kUntagged) ? written
                                                              : tagged(written, code, format));
        }
    }
    unknownKey = known ? QString() : key;
    return known;
}

int run(const QStringList& arguments) {
    if (arguments.size() != 3 || (arguments[0] != u"xml" && arguments[0] != u"desktop")) {
        return fail(QStringLiteral("usage: write_metadata xml|desktop <template> <output>"));
    }
    const Format format = arguments[0] == u"xml" ? Format::Xml : Format::Desktop;
    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fail(QStringLiteral("cannot read %1").arg(in.fileName()));
    }
    QStringList out;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n')) {
        QString unknownKey;
        if (!expand(line, format, out, unknownKey)) {
            return fail(QStringLiteral("%1: no text has the key {{%2}} (MetadataTexts.h)")
                            .arg(in.fileName(), unknownKey));
        }
    }
    QFile written(arguments[2]);
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        written.write(out.join(u'\n').toUtf8()) < 0 || !written.flush()) {
        return fail(QStringLiteral("cannot write %1").arg(written.fileName()));
    }
    return 0;
}

}  // namespace
}  // namespace quartigiro

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return quartigiro::run(arguments);
}
