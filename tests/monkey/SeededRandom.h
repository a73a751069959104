// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

#include "RandomSource.h"

namespace quartigiro::monkey {

// The game's draws from a seed, so that a run can be replayed; the monkey reads the last two to
// know which question GIOCA must have asked.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void reseed() override { ++reseeds; }
    double next() override {
        constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
        previous = latest;
        latest = static_cast<double>(engine_() >> 11) * kScale;
        ++draws;
        return latest;
    }

    std::int64_t reseeds = 0;
    std::int64_t draws = 0;
    double previous = 0;
    double latest = 0;

private:
    std::mt19937_64 engine_;
};

}  // namespace quartigiro::monkey
