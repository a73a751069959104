// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace quartigiro {

// What one operation of the game came to, said once by the game as it judges it, for whoever
// tells the player (a screen reader, the sounds, the voice). Nothing else judges a move.
enum class Outcome : std::uint8_t {
    Nothing,   // nothing to tell: a pick-up, a move, a drop that left the sun out of sight
    Question,  // GIOCA: a new question is open
    NewGame,   // AGGIORNA: the counters are back at "0" and the dial is bare
    Right,     // a drop on the right numeral
    Wrong,     // a drop on a wrong numeral
    PutBack,   // the sun is back on its start: Escape, a drop off the numerals
};

}  // namespace quartigiro
