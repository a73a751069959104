// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QSizeF>

namespace quartigiro {

// The scale at which `design` is as large as a screen of `screen` logical pixels allows, its
// proportions kept, times the scale the screen is already shown at. A little under the exact fit,
// so that rounding never takes a pixel row of the design off the screen.
double kioskScale(QSizeF screen, QSize design, double present);

// Before the QApplication is built: starts Qt's platform once to measure the primary screen and
// sets QT_SCALE_FACTOR, which Qt reads as it starts, to kioskScale(). The whole program is then
// drawn at that scale, every picture and text as crisp as on a screen of that scale. Qt takes
// each setting of the platform from the arguments and the environment when it starts, and has
// no public way to change a screen's scale afterwards; hence the measuring start. Leaves the
// arguments and the launcher's tokens in the environment as they were. Does nothing when no
// screen can be measured.
void scaleForKiosk(int argc, char* argv[], QSize design);

}  // namespace quartigiro
