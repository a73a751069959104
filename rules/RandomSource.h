// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

namespace quartigiro {

// Where the questions come from. The game reseeds before each draw, as a player would expect
// every question to be fresh however quickly GIOCA is pressed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time into the generator.
    virtual void reseed() = 0;
    // A number uniform in [0, 1).
    virtual double next() = 0;
};

}  // namespace quartigiro
