// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Draw.h"

#include <cmath>

namespace quartigiro {

int roundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    int result = static_cast<int>(below);
    // Testing != 0 instead of == 1 also catches negative odd values: -0.5 has floor -1, whose
    // remainder is -1, and goes up to 0, while -1.5 stays at -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

std::int16_t drawSenso(double r) {
    return static_cast<std::int16_t>(roundHalfEven(r * 2));
}

std::int16_t drawPartenza(double r) {
    return static_cast<std::int16_t>(roundHalfEven(r * 11));
}

}  // namespace quartigiro
