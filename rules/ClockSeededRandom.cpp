// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ClockSeededRandom.h"

#include <utility>

namespace quartigiro {

namespace {

std::uint32_t low(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}
std::uint32_t high(std::uint64_t value) {
    return static_cast<std::uint32_t>(value >> 32);
}

}  // namespace

ClockSeededRandom::ClockSeededRandom(Clock clock, std::uint64_t entropy)
    : clock_(std::move(clock)), entropy_(entropy) {
    reseed();
}

void ClockSeededRandom::reseed() {
    const std::uint64_t now = clock_();
    // Must be drawn before seed() replaces the state it comes from.
    const std::uint64_t carried = engine_();
    ++reseeds_;
    // seed_seq keeps only 32 bits of each element, hence the split into halves.
    std::seed_seq seeds{low(now),      high(now),      low(reseeds_), high(reseeds_),
                        low(entropy_), high(entropy_), low(carried),  high(carried)};
    engine_.seed(seeds);
}

double ClockSeededRandom::next() {
    // The top 53 bits scaled by 2^-53: every value is a double in [0, 1), never 1 itself.
    constexpr double kScale = 1.0 / 9007199254740992.0;
    return static_cast<double>(engine_() >> 11) * kScale;
}

}  // namespace quartigiro
