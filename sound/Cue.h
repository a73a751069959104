// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace quartigiro {

// What the game sounds after what the player did.
enum class Cue : std::uint8_t {
    Right,    // a drop on the right numeral: short and bright
    Wrong,    // a drop on a wrong numeral: gentle, never a buzzer
    PutBack,  // the sun back on its start: gentle too, and softer
};

inline constexpr std::array kCues{Cue::Right, Cue::Wrong, Cue::PutBack};

// The file each cue is made into at build time, and found under in the program's resources.
constexpr const char* fileOf(Cue cue) {
    switch (cue) {
        case Cue::Right:
            return "giusto.wav";
        case Cue::Wrong:
            return "sbagliato.wav";
        case Cue::PutBack:
            return "rimesso.wav";
    }
    return "";
}

}  // namespace quartigiro
