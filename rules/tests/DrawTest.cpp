// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>

#include "Draw.h"
#include "Game.h"

namespace quartigiro {
namespace {

// Checks the functions that turn a random number in [0, 1) into a question and a question into its
// answer. It starts from the rounding rule that the draws rest on, goes on to the edges of
// drawSenso and drawPartenza, counts both over an even grid, and ends with the target of each
// start position.
struct RoundingCase {
    double x;
    int rounded;
    friend std::ostream& operator<<(std::ostream& out, const RoundingCase& c) {
        return out << c.x << " -> " << c.rounded;
    }
};

class RoundHalfEven : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEven, RoundsToNearestWithHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(GetParam().x), GetParam().rounded) << "x = " << GetParam().x;
}

// The ties go both ways: 0.5 and 2.5 fall to 0 and 2, while 1.5 and 3.5 rise to 2 and 4, so a
// plain "halves go up" would fail here.
INSTANTIATE_TEST_SUITE_P(Halves, RoundHalfEven,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                           RoundingCase{2.5, 2}, RoundingCase{3.5, 4},
                                           RoundingCase{10.5, 10}, RoundingCase{-0.5, 0},
                                           RoundingCase{-1.5, -2}, RoundingCase{0.4999, 0},
                                           RoundingCase{0.5001, 1}, RoundingCase{10.9999, 11},
                                           RoundingCase{0.0, 0}));

TEST(DrawSenso, SplitsAtAQuarterAndThreeQuartersWithTheHalvesGoingEven) {
    EXPECT_EQ(drawSenso(0.0), 0);
    EXPECT_EQ(drawSenso(0.25), 0);  // 0.5 rounds down to even
    EXPECT_EQ(drawSenso(0.250001), 1);
    EXPECT_EQ(drawSenso(0.749999), 1);
    EXPECT_EQ(drawSenso(0.75), 2);  // 1.5 rounds up to even
    EXPECT_EQ(drawSenso(0.999999), 2);
}

TEST(DrawPartenza, StaysWithinTheTwelvePositionsOverTheWholeRange) {
    EXPECT_EQ(drawPartenza(0.0), 0);
    // The largest double below 1: the top of the range must still give 11, not a thirteenth
    // position.
    EXPECT_EQ(drawPartenza(0.9999999999999999), 11);
}

// Sweeps r over an even grid of [0, 1) and counts what comes out: an exact picture of the
// distribution a uniform source gives.
TEST(Distribution, SensoIsAnticlockwiseHalfOfTheTimeAndPartenzaFavoursNoMiddleNumeral) {
    constexpr int kSteps = 22 * 1000;
    std::map<int, int> senso;
    std::map<int, int> partenza;
    for (int i = 0; i < kSteps; ++i) {
        // The half step keeps r off every border between two results: position 0 ends at r = 1/22,
        // between i = 999 (999.5 / 22000) and i = 1000. No tie arises, so the counts are exact.
        const double r = (i + 0.5) / kSteps;
        ++senso[drawSenso(r)];
        ++partenza[drawPartenza(r)];
    }
    EXPECT_EQ(senso, (std::map<int, int>{{0, kSteps / 4}, {1, kSteps / 2}, {2, kSteps / 4}}));
    std::map<int, int> expected;
    for (int k = 0; k < 12; ++k) {
        // The two ends get half an interval: 1000 steps each, against 2000 for each of the ten
        // between.
        expected[k] = (k == 0 || k == 11) ? kSteps / 22 : kSteps / 11;
    }
    // Comparing whole maps also catches a stray key, such as a position 12.
    EXPECT_EQ(partenza, expected);
}

struct TargetCase {
    int partenza;
    int clockwise;
    int anticlockwise;
    friend std::ostream& operator<<(std::ostream& out, const TargetCase& c) {
        return out << "from " << c.partenza;
    }
};

class Bersaglio : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Bersaglio, IsAQuarterTurnAwayAndOnlySensoOneIsClockwise) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(bersaglio(1, c.partenza), c.clockwise);
    EXPECT_EQ(bersaglio(0, c.partenza), c.anticlockwise);
    EXPECT_EQ(bersaglio(2, c.partenza), c.anticlockwise);
}

// Positions wrap at 12: clockwise from 10 is 13, so 1; anticlockwise from 1 is -2, so 10.
INSTANTIATE_TEST_SUITE_P(EveryStart, Bersaglio,
                         ::testing::Values(TargetCase{0, 3, 9}, TargetCase{1, 4, 10},
                                           TargetCase{2, 5, 11}, TargetCase{3, 6, 0},
                                           TargetCase{4, 7, 1}, TargetCase{5, 8, 2},
                                           TargetCase{6, 9, 3}, TargetCase{7, 10, 4},
                                           TargetCase{8, 11, 5}, TargetCase{9, 0, 6},
                                           TargetCase{10, 1, 7}, TargetCase{11, 2, 8}));

}  // namespace
}  // namespace quartigiro
