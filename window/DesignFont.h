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

}  // namespace quartigiro
