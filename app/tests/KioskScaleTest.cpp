// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KioskScale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quartigiro {
namespace {

struct ScaleCase {
    const char* screen;
    // In the units Qt reports at the scale already in force; multiplied by present it gives
    // physical pixels.
    QSizeF logical;
    double present;
    double scale;
    friend std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
        return out << c.screen;
    }
};

class KioskScaleOf : public ::testing::TestWithParam<ScaleCase> {};

// The result is checked twice: against the table, and against the rule itself, so that a wrong
// number in the table cannot pass unnoticed.
TEST_P(KioskScaleOf, FitsTheWholeDesignOnTheScreen) {
    const ScaleCase& c = GetParam();
    const QSize design{544, 481};
    const double scale = kioskScale(c.logical, design, c.present);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    // In physical pixels, the design scaled fits the screen, and no bigger hundredth would.
    const QSizeF physical = c.logical * c.present;
    EXPECT_LE(design.width() * scale, physical.width());
    EXPECT_LE(design.height() * scale, physical.height());
    // Shows that the scale is the largest one in steps of a hundredth; one side overflowing is
    // enough.
    const double bigger = scale + 0.01;
    EXPECT_TRUE(design.width() * bigger > physical.width() ||
                design.height() * bigger > physical.height());
}

// The tighter side decides and the quotient is rounded down: 1024 / 481 is 2.128, giving 2.12,
// while 1280 / 544 would allow 2.35. The last result is the whole scale, not a factor on top of
// the 2.0: 2160 / 481 gives 4.49.
INSTANTIATE_TEST_SUITE_P(
    Screens, KioskScaleOf,
    ::testing::Values(ScaleCase{"1280 x 1024, limited by its height", {1280, 1024}, 1.0, 2.12},
                      ScaleCase{"1920 x 1080, wide", {1920, 1080}, 1.0, 2.24},
                      ScaleCase{"1024 x 768", {1024, 768}, 1.0, 1.59},
                      ScaleCase{"800 x 600, a narrow netbook", {800, 600}, 1.0, 1.24},
                      ScaleCase{"just the design", {544, 481}, 1.0, 1.0},
                      ScaleCase{"smaller than the design", {400, 400}, 1.0, 0.73},
                      ScaleCase{"3840 x 2160 already shown at 2x", {1920, 1080}, 2.0, 4.49}));

}  // namespace
}  // namespace quartigiro
