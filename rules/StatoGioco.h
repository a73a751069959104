// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

#include "ElementModel.h"

namespace quartigiro {

// The game state. Everything starts at zero when the program starts.
struct StatoGioco {
    // Direction of the current question as drawn: 1 is clockwise, 0 and 2 anticlockwise.
    std::int16_t senso = 0;
    // Start position of the current question, 0..11.
    std::int16_t partenza = 0;
    // True for each position whose numeral the sun was dropped on since the board was cleared.
    std::array<bool, kPositions> segnati{};
    // Score; may be negative. Saturates at the 16-bit limits instead of wrapping.
    std::int16_t punti = 0;
    // GIOCA presses since start-up or the last AGGIORNA. Saturates at 32767.
    std::int16_t tentativi = 0;
    // Outer window width in twips over client width in pixels, refreshed before every GIOCA;
    // only the drag handlers read it, to turn twips over a numeral into dial pixels.
    float fattore = 0;

    friend bool operator==(const StatoGioco&, const StatoGioco&) = default;
};

}  // namespace quartigiro
