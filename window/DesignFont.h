// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace quartigiro {

// The family every text of the window is set in: Verdana where it is installed, as the design
// has it, DejaVu Sans otherwise. The first call reads the font database, which starts fontconfig:
// about a third of the start-up; later calls return at once.
const QString& designFamily();

// The design family at `pixelSize` pixels, bold or regular.
QFont designFont(int pixelSize, bool bold);

// The four fonts of the design.
struct DesignFonts {
    QFont small = designFont(11, false);
    QFont smallBold = designFont(11, true);
    QFont mediumBold = designFont(13, true);
    QFont largeBold = designFont(16, true);
};

}  // namespace quartigiro
