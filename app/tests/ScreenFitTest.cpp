// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
// What the environment and the command line may ask of the window's size, judged before Qt
// starts: a scale the window can be played at, and a geometry held within the screen.
#include "ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quartigiro {
namespace {

struct Value {
    const char* variable;
    const char* text;
    // Whether the text is accepted, not what number it gives: the test does not compare the parsed
    // value.
    bool playable;
    friend std::ostream& operator<<(std::ostream& out, const Value& v) {
        return out << v.variable << "=" << v.text;
    }
};

class JudgingAScale : public ::testing::TestWithParam<Value> {};

TEST_P(JudgingAScale, TakesOnlyANumberTheWindowCanBePlayedAt) {
    const Value& v = GetParam();
    const QString text = QString::fromUtf8(v.text);
    // A std::string, so that the comparisons below look at the text; between two char pointers
    // they would compare addresses.
    const std::string variable = v.variable;
    // Each variable has its own judge. A name that matches neither of the first two goes to the
    // font one, so a misspelt name in the table would be judged as a DPI.
    const bool playable = variable == "QT_SCALE_FACTOR" ? playableScale(text).has_value()
                          : variable == "QT_SCREEN_SCALE_FACTORS"
                              ? playableScreenScales(text)
                              : playableFontDpi(text).has_value();
    EXPECT_EQ(playable, v.playable);
}

// The cases enclose the limits without stating them: a scale of 0.5 is accepted and 0.1 is not, 16
// is and 60 is not. Refusing "nan" and "inf" needs more than a successful conversion, since Qt
// reads both as numbers. In a list one bad entry refuses the whole.
INSTANTIATE_TEST_SUITE_P(
    Values, JudgingAScale,
    ::testing::Values(
        Value{"QT_SCALE_FACTOR", "1", true}, Value{"QT_SCALE_FACTOR", "1.5", true},
        Value{"QT_SCALE_FACTOR", " 2 ", true}, Value{"QT_SCALE_FACTOR", "16", true},
        Value{"QT_SCALE_FACTOR", "0.5", true}, Value{"QT_SCALE_FACTOR", "0", false},
        Value{"QT_SCALE_FACTOR", "-1", false}, Value{"QT_SCALE_FACTOR", "0.1", false},
        Value{"QT_SCALE_FACTOR", "nan", false}, Value{"QT_SCALE_FACTOR", "inf", false},
        Value{"QT_SCALE_FACTOR", "1e308", false}, Value{"QT_SCALE_FACTOR", "60", false},
        Value{"QT_SCALE_FACTOR", "100", false}, Value{"QT_SCALE_FACTOR", "", false},
        Value{"QT_SCALE_FACTOR", "two", false}, Value{"QT_SCALE_FACTOR", "2x", false},
        Value{"QT_SCREEN_SCALE_FACTORS", "2;1.5", true},
        Value{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=1.5", true},
        Value{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=nan", false},
        Value{"QT_SCREEN_SCALE_FACTORS", "60", false}, Value{"QT_SCREEN_SCALE_FACTORS", ";", false},
        Value{"QT_FONT_DPI", "96", true}, Value{"QT_FONT_DPI", "192", true},
        Value{"QT_FONT_DPI", "960", true}, Value{"QT_FONT_DPI", "2000", false},
        Value{"QT_FONT_DPI", "10", false}, Value{"QT_FONT_DPI", "-1", false},
        Value{"QT_FONT_DPI", "96.5", false}, Value{"QT_FONT_DPI", "nan", false}));

struct Geometry {
    const char* asked;
    const char* within;  // nullptr: it fits as asked
    friend std::ostream& operator<<(std::ostream& out, const Geometry& g) { return out << g.asked; }
};

class HoldingAGeometry : public ::testing::TestWithParam<Geometry> {};

// On a free area of 1280 x 1000 under a panel 24 pixels high, for a window of at least 544 x 481.
TEST_P(HoldingAGeometry, KeepsTheWholeWindowOnTheScreen) {
    const Geometry& g = GetParam();
    // The free area runs from 0 to 1280 across and from 24 to 1024 down.
    const std::optional<QString> within =
        geometryWithin(QString::fromUtf8(g.asked), QRect(0, 24, 1280, 1000), QSize(544, 481));
    if (g.within == nullptr) {
        // The streamed part is evaluated only when the expectation fails, that is, when there is a
        // value to read.
        EXPECT_FALSE(within.has_value()) << within->toStdString();
    } else {
        // The fallback text makes a missing correction readable in the failure message.
        EXPECT_EQ(within.value_or(QStringLiteral("(as asked)")).toStdString(), g.within);
    }
}

// A window too far out is moved back before anything else is changed: 600x500 ends at 1280 - 600 =
// 680 and 1024 - 500 = 524. With no size asked the minimum width counts, so "+99999+0" becomes
// 1280 - 544 = 736. Negative offsets count from the right and bottom edges, which is why "-0-0"
// fits. A number too large for an integer is held to the area like any other, and parts that were
// not asked for are not added.
INSTANTIATE_TEST_SUITE_P(
    Geometries, HoldingAGeometry,
    ::testing::Values(Geometry{"600x500+0+24", nullptr}, Geometry{"600x500", nullptr},
                      Geometry{"+100+100", nullptr}, Geometry{"99999x99999+0+0", "1280x1000+0+24"},
                      Geometry{"99999x99999", "1280x1000"},
                      Geometry{"600x500+99999+99999", "600x500+680+524"},
                      Geometry{"600x500-99999-99999", "600x500+0+24"},
                      Geometry{"600x500-0-0", nullptr}, Geometry{"600x500-10-10", nullptr},
                      Geometry{"+99999+0", "+736+24"}, Geometry{"2000x500+0+100", "1280x500+0+100"},
                      Geometry{"99999999999999999999x5+0+0", "1280x5+0+24"},
                      Geometry{"not a geometry", nullptr}, Geometry{"", nullptr}));

}  // namespace
}  // namespace quartigiro
