// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#include "Echo.h"

#include <QList>
#include <QStringView>

namespace quartigiro {

namespace {

constexpr char16_t kEllipsis = u'…';

// Whether a terminal or a reader would act on the character rather than show it: C0 and C1
// controls, DEL, and format characters such as the bidirectional overrides; the line and
// paragraph separators too, which break a line.
bool actsRatherThanShows(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

QString escapeOf(char32_t character) {
    if (character <= 0xff) {
        return QStringLiteral("\\x%1").arg(static_cast<uint>(character), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("\\u%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString echoed(const QString& value) {
    QString shown;
    // Where the value is cut if it turns out too long: after the last character that leaves room
    // for the "…". Each character is taken whole, so that a cut never splits a surrogate pair or
    // an escape.
    qsizetype cut = 0;
    for (const char32_t character : QStringView(value).toUcs4()) {
        shown +=
            actsRatherThanShows(character) ? escapeOf(character) : QString::fromUcs4(&character, 1);
        if (shown.size() > kEchoedLength) {
            return shown.left(cut) + kEllipsis;
        }
        if (shown.size() <= kEchoedLength - 1) {
            cut = shown.size();
        }
    }
    return shown;
}

}  // namespace quartigiro
