// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "DialGeometry.h"
#include "Game.h"
#include "ScriptedRandom.h"

namespace quartigiro {

// Found by GoogleTest through argument-dependent lookup, so not in the anonymous namespace.
void PrintTo(Surface s, std::ostream* out) {
    *out << "kind " << static_cast<int>(s.kind) << " index " << s.index;
}

namespace {

// The dial as a child sees it with a question open: the start sun shows on numeral 3.
class HitTest : public ::testing::Test {
protected:
    // The question must be queued before gioca draws it: sense 1 is clockwise and the start is 3,
    // so the right answer is 6, a quarter turn on.
    void SetUp() override {
        random.pushQuestion(1, 3);
        game.gioca(15.25f);
    }
    // Declared before the game because members are built in order and the game takes the random
    // source when it is constructed.
    testing::ScriptedRandom random;
    Game game{random};
};

struct HitCase {
    const char* what;
    DialPoint point;
    Surface expected;
    // GoogleTest prints the parameter through this, so a failing case is named by its label
    // instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const HitCase& c) { return out << c.what; }
};

class HitTestAt : public HitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestAt, FindsTheFrontMostVisibleElement) {
    EXPECT_EQ(hitTest(game.elementi(), GetParam().point), GetParam().expected);
}

using Kind = Surface::Kind;

// Left and top edges belong to a rectangle, while left plus width and top plus height are already
// outside: numeral 5's target starts at x 216 and x 233 is bare dial. Hidden suns are passed over,
// the hands are never hit, and a point that meets no element gives Picture1, even one outside the
// client area.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestAt,
    ::testing::Values(
        HitCase{"the start sun over its own target", {280, 160}, {Kind::Sun, 3}},
        HitCase{"the start sun's target below the sun", {280, 184}, {Kind::NumeralTarget, 3}},
        HitCase{"a target's top-left corner", {216, 264}, {Kind::NumeralTarget, 5}},
        HitCase{"just past a target's right edge", {233, 270}, {Kind::Picture1}},
        HitCase{"a hidden sun off its target", {257, 89}, {Kind::Picture1}},
        HitCase{"a hidden sun over its target", {270, 100}, {Kind::NumeralTarget, 2}},
        HitCase{"the red hand over the bare dial", {200, 168}, {Kind::Picture1}},
        HitCase{"the hub", {160, 168}, {Kind::Picture1}},
        HitCase{"the corner sun", {8, 288}, {Kind::Image3}},
        HitCase{"the corner cloud's last pixel", {311, 319}, {Kind::Image2}},
        HitCase{"just past the corner cloud", {312, 320}, {Kind::Picture1}},
        HitCase{"the dial's frame, outside the client area", {-1, -1}, {Kind::Picture1}},
        HitCase{"the last client pixel", {323, 327}, {Kind::Picture1}}));

TEST_F(HitTest, ANumeralUnderTheRedHandStillCatchesTheDrop) {
    // The red hand ends at numeral 3's marker, on the target's left edge; the sun has been
    // dragged away.
    game.dragOverDial({200, 120});
    // Guards the check below: a sun still showing on its start would be hit before its target, as
    // in the first cases of the table.
    ASSERT_FALSE(game.elementi().Image1[3].visible);
    // The hand to 3 is 112 long from the hub at x 160, so it ends at about x 272. The point at 273
    // lies against that end and must still find the numeral.
    EXPECT_EQ(hitTest(game.elementi(), {273, 168}), (Surface{Kind::NumeralTarget, 3}));
}

TEST_F(HitTest, AShownSunInFrontOfAnotherTakesThePress) {
    // From 3 clockwise the answer is 6. The sun there is hit although it can't be dragged: hitTest
    // looks only at what shows, and refusing an unarmed sun is left to DragSession::press.
    game.rilascia(6);  // right: the sun on 6 shows too, not draggable
    EXPECT_EQ(hitTest(game.elementi(), {150, 290}), (Surface{Kind::Sun, 6}));
}

// Takes each pair once, with b above a. As no two targets share a point, the numeral found under a
// drop can't depend on the order in which the targets are searched.
TEST(DialLayout, NoTwoNumeralTargetsOverlap) {
    const ElementModel model;
    for (int a = 0; a < kPositions; ++a) {
        for (int b = a + 1; b < kPositions; ++b) {
            const DialRect ra = rectOf(model.numeralTargets[a]);
            const DialRect rb = rectOf(model.numeralTargets[b]);
            // Two rectangles overlap when, on both axes, each starts before the other ends. The
            // strict comparisons let targets touch: one ending at x 233 and another starting there
            // share no pixel.
            const bool overlap = ra.left < rb.left + rb.width && rb.left < ra.left + ra.width &&
                                 ra.top < rb.top + rb.height && rb.top < ra.top + ra.height;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
}

TEST(DialLayout, EverySunCoversPartOfItsNumeralAndFiveLieWhollyInside) {
    const ElementModel model;
    for (int k = 0; k < kPositions; ++k) {
        const DialRect sun = rectOf(model.Image1[k]);
        const DialRect target = rectOf(model.numeralTargets[k]);
        // Shared edges still count as inside, hence the inclusive comparisons.
        const bool inside = sun.left >= target.left && sun.top >= target.top &&
                            sun.left + sun.width <= target.left + target.width &&
                            sun.top + sun.height <= target.top + target.height;
        // Names the five positions exactly, so a layout change that moves a sun wholly into
        // another target, or out of one of these, fails here.
        const bool wholly = k == 0 || k == 3 || k == 9 || k == 10 || k == 11;
        EXPECT_EQ(inside, wholly) << "position " << k;
        // One centre inside the other rectangle is enough to prove that they meet. Either way
        // round is accepted, since a sun may reach past its target.
        EXPECT_TRUE(target.contains({sun.left + sun.width / 2, sun.top + sun.height / 2}) ||
                    sun.contains({target.left + target.width / 2, target.top + target.height / 2}))
            << "position " << k;
    }
}

TEST(DialLayout, TheHandToNineIsTheLongestAndTheHandToSixTheShortest) {
    const ElementModel model;
    // A hand runs from the hub at (160, 168) to its numeral's marker, so its length is the
    // distance between them. An end at (160, 56), for instance, gives 168 - 56 = 112.
    auto length = [&](int k) {
        return std::hypot(model.Label1[k].left - 160, model.Label1[k].top - 168);
    };
    EXPECT_DOUBLE_EQ(length(0), 112);
    EXPECT_DOUBLE_EQ(length(3), 112);
    EXPECT_DOUBLE_EQ(length(6), 96);
    EXPECT_DOUBLE_EQ(length(9), 120);
    // Holds the other hands between the two extremes. The bounds are inclusive, so a tie with the
    // longest or the shortest would pass.
    for (int k = 0; k < kPositions; ++k) {
        EXPECT_GE(length(k), 96) << k;
        EXPECT_LE(length(k), 120) << k;
    }
}

TEST(DialLayout, AHandsRectangleHoldsItsWholePenWhicheverWayItPoints) {
    // A vertical hand is the hard case: both ends have x 160, so without room for the pen its
    // rectangle would have no width. It also ends above the hub where it starts, so top and bottom
    // have to be sorted.
    const Hand up{true, {160, 56}};
    const DialRect r = rectOf(up);
    // The bounds leave room around the line for the pen: x from 157 to 163 and y from 54 to 170.
    // They are inequalities, so a more generous rectangle passes too.
    EXPECT_LE(r.left, 158 - 1);
    EXPECT_GE(r.left + r.width, 162 + 1);
    EXPECT_LE(r.top, 56 - 2);
    EXPECT_GE(r.top + r.height, 168 + 2);
}

}  // namespace
}  // namespace quartigiro
