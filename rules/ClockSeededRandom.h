// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "RandomSource.h"

namespace quartigiro {

// The production random source. Every reseed mixes the clock reading into the generator's
// state together with a reseed counter and the previous state, so two reseeds within the same
// clock tick (however coarse the clock) still give independent, uniform draws.
class ClockSeededRandom final : public RandomSource {
public:
    // Reads the clock in ticks of any unit and resolution.
    using Clock = std::function<std::uint64_t()>;

    // `entropy` tells runs apart that start in the same clock tick.
    ClockSeededRandom(Clock clock, std::uint64_t entropy);

    void reseed() override;
    double next() override;

private:
    Clock clock_;
    std::uint64_t entropy_;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace quartigiro
