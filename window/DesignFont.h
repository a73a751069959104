#pragma once

#include <QFont>
#include <QString>

namespace quartigiro {

// The family every text of the window is set in: Verdana where it is installed, as the design
// has it, DejaVu Sans otherwise. The first call reads the font database, which starts fontconfig:
// about a third of the start-up. Safe to call from any thread, so the start-up can have it read
// while it waits for the session bus; later calls return at once.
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

// Loads the design fonts on the calling thread: its font database (designFamily) and each
// font's engine, the face opened and matched by fontconfig, about a tenth of the start-up. Qt
// keeps engines per thread, so this helps only the thread that builds the window, and only
// when it would otherwise wait.
void loadDesignFonts();

}  // namespace quartigiro
