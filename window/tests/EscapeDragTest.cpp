// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Escape during a mouse drag ends it as a drop on the bare dial would, and the release that
// follows changes nothing more.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <ostream>

#include "WindowFixture.h"

namespace quartigiro {
namespace {

// Window points: the dial's client area starts at (10, 10).
constexpr QPoint kBareDial{210, 130};
constexpr QPoint kAnswer{234, 286};  // the numeral 5, the answer to "clockwise from 2"
constexpr QPoint kBackground{340, 300};

struct Place {
    const char* what;
    QPoint where;  // window point the pointer is over when Escape is pressed
    friend std::ostream& operator<<(std::ostream& out, const Place& p) { return out << p.what; }
};

class EscapeDuringADrag : public testing::WindowFixture,
                          public ::testing::WithParamInterface<Place> {};

TEST_P(EscapeDuringADrag, PutsTheSunBackAndTheReleaseChangesNothing) {
    ask(1, 2);
    press(middleOfSun(2));
    moveTo(kBareDial);
    moveTo(GetParam().where);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the drag is on";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(e().Image1[2].visible) << "the sun is back on its start";
    EXPECT_TRUE(e().Image1[2].automaticDrag);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(stato().punti, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the normal pointer is back";

    const ElementModel afterEscape = e();
    const StatoGioco stateAfterEscape = stato();
    moveTo(middleOfNumeral(5));
    release(middleOfNumeral(5));
    EXPECT_EQ(e(), afterEscape);
    EXPECT_EQ(stato(), stateAfterEscape);

    // The sun can be picked up again and the question answered.
    press(middleOfSun(2));
    moveTo(kBareDial);
    moveTo(middleOfNumeral(5));
    release(middleOfNumeral(5));
    EXPECT_EQ(stato().punti, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, EscapeDuringADrag,
                         ::testing::Values(Place{"over the bare dial", kBareDial},
                                           Place{"over the answer", kAnswer},
                                           Place{"over the background", kBackground}));

class EscapeTest : public testing::WindowFixture {};

TEST_F(EscapeTest, WithNoDragOnEscapeChangesNothing) {
    ask(1, 2);
    const ElementModel before = e();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(e(), before);
}

TEST_F(EscapeTest, TheWindowCannotBeMadeSmallerThanDesignedButCanGrow) {
    EXPECT_EQ(form.minimumSize(), Form1::kClientSize);
    form.resize(340, 300);
    EXPECT_EQ(form.size(), Form1::kClientSize);
    form.resize(700, 600);
    EXPECT_EQ(form.size(), QSize(700, 600));
}

}  // namespace
}  // namespace quartigiro
