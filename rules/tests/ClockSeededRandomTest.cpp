// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "ClockSeededRandom.h"
#include "Draw.h"

namespace quartigiro {
namespace {

// A clock that never ticks: the worst case, as when GIOCA is pressed twice within one tick of
// a coarse clock.
ClockSeededRandom frozenClockSource(std::uint64_t entropy) {
    return ClockSeededRandom([] { return std::uint64_t{1'000'000}; }, entropy);
}

// One question drawn as the game does: a reseed before each of the two draws.
std::array<int, 2> drawQuestion(RandomSource& random) {
    random.reseed();
    const int senso = drawSenso(random.next());
    random.reseed();
    const int partenza = drawPartenza(random.next());
    return {senso, partenza};
}

TEST(ClockSeededRandom, GivesNumbersInTheUnitIntervalAfterEveryReseed) {
    ClockSeededRandom random = frozenClockSource(7);
    for (int i = 0; i < 10000; ++i) {
        random.reseed();
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ClockSeededRandom, ReseedingWithinOneClockTickDoesNotRepeatTheDraw) {
    ClockSeededRandom random = frozenClockSource(7);
    random.reseed();
    const double first = random.next();
    random.reseed();
    EXPECT_NE(random.next(), first);
}

// Under a frozen clock the joint distribution of (senso, partenza) must still be the product of
// the two marginals: a chi-square test over the 3 x 12 cells with a fixed seed. The bound is
// the 0.999999 quantile of chi-square with 35 degrees of freedom.
TEST(ClockSeededRandom, DrawsSensoAndPartenzaIndependentlyWithTheirDesignedOdds) {
    ClockSeededRandom random = frozenClockSource(20261215);
    constexpr int kQuestions = 220000;
    std::array<std::array<int, 12>, 3> counts{};
    for (int i = 0; i < kQuestions; ++i) {
        const auto [senso, partenza] = drawQuestion(random);
        ++counts[static_cast<std::size_t>(senso)][static_cast<std::size_t>(partenza)];
    }
    constexpr std::array<double, 3> kSenso{0.25, 0.5, 0.25};
    double chiSquare = 0;
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t p = 0; p < 12; ++p) {
            const double pPartenza = (p == 0 || p == 11) ? 1.0 / 22 : 1.0 / 11;
            const double expected = kQuestions * kSenso[s] * pPartenza;
            const double deviation = counts[s][p] - expected;
            chiSquare += deviation * deviation / expected;
        }
    }
    EXPECT_LT(chiSquare, 87.0);
}

}  // namespace
}  // namespace quartigiro
