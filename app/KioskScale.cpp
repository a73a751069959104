// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KioskScale.h"

#include <algorithm>
#include <cmath>

namespace quartigiro {

double kioskScale(QSizeF screen, QSize design, double present) {
    const double fit = std::min(screen.width() / design.width(), screen.height() / design.height());
    // Hundredths: the logical screen then holds the design whole however Qt rounds.
    return std::floor(present * fit * 100.0) / 100.0;
}

}  // namespace quartigiro
