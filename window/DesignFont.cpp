// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace quartigiro {

const QString& designFamily() {
    // Looked up once: asking for a missing family on every font costs a fallback search each.
    // Among the installed families by name: hasFamily() would first run fontconfig's whole
    // substitution for the name, a tenth of the start-up's instructions, to learn the same.
    static const QString family =
        QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)
            ? QStringLiteral("Verdana")
            : QStringLiteral("DejaVu Sans");
    return family;
}

// Sizes are in pixels as the design has them at 96 dpi (8.25 pt = 11 px, 9.75 pt = 13 px,
// 12 pt = 16 px), so texts fit the pixel layout whatever the screen's dpi.
QFont designFont(int pixelSize, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace quartigiro
