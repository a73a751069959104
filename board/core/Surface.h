// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace quartigiro {

// What lies under the pointer during a drag, as far as the drag handlers care.
struct Surface {
    enum class Kind : std::uint8_t {
        Picture1,       // the bare dial
        NumeralTarget,  // the numeral of position `index` (0 is lbl12)
        Sun,            // the sun Image1(index)
        Image2,         // the corner cloud
        Image3,         // the corner sun
        Form1,          // the bare window background
        Panel,          // any label, picture or frame of the window outside the dial
        Button,         // GIOCA, AGGIORNA or ESCI
    };

    Kind kind = Kind::Form1;
    int index = 0;

    friend constexpr bool operator==(Surface, Surface) = default;
};

}  // namespace quartigiro
