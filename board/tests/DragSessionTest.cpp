// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "DialGeometry.h"
#include "DragSession.h"
#include "ScriptedRandom.h"

namespace quartigiro {
namespace {

using Kind = Surface::Kind;

// A question open with the sun on numeral 2, clockwise: the answer is 5.
class DragSessionTest : public ::testing::Test {
protected:
    // Each test starts with the drag already on. A failed press here is fatal, and GoogleTest then
    // skips the test body instead of running it without a drag.
    void SetUp() override {
        random.pushQuestion(1, 2);
        game.gioca(15.25f);
        ASSERT_TRUE(drag.press(game.elementi(), {Kind::Sun, 2}));
    }

    // The window point of a dial point.
    static WindowPoint window(float x, float y) { return windowPointAt({x, y}); }

    // Refers to the live model, so it shows changes made after the call. A test that compares
    // before and after has to take a copy.
    const ElementModel& e() const { return game.elementi(); }

    testing::ScriptedRandom random;
    Game game{random};
    DragSession drag;
};

TEST_F(DragSessionTest, OverTheBareDialTheStartSunHidesAndTheGreenHandFollowsThePointer) {
    // Only the bare dial hides the start sun; the drag so far has not left the sun itself.
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_TRUE(e().lnDopo.visible);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{200, 120}));
    // The pointer is optional: it has an icon while a drag is on and none once the drag has ended.
    EXPECT_EQ(drag.pointer(e()), DragIcon::Sun);
}

TEST_F(DragSessionTest, OverANumeralTheHandEndIsTheTwipsOverFattorePlusTheTargetsPlace) {
    // 12 px right of and 20 px below lbl5's corner (216, 264): 180 and 300 twips.
    drag.moveTo(game, {Kind::NumeralTarget, 5}, window(228, 284));
    EXPECT_TRUE(e().lnDopo.visible);
    // The offset inside the target is turned into twips at 15 a pixel but divided by 15.25, so the
    // end falls a little short of the pointer: 180 / 15.25 + 216 is about 227.8, not 228, and y
    // comes to about 283.7, not 284.
    EXPECT_FLOAT_EQ(e().lnDopo.end.x, 180 / 15.25f + 216);
    EXPECT_FLOAT_EQ(e().lnDopo.end.y, 300 / 15.25f + 264);
    EXPECT_TRUE(e().Image1[2].visible) << "straight from the sun to a numeral: never hidden";
}

TEST_F(DragSessionTest, OffTheDialTheSunReturnsThePointerIsACloudAndTheSadFaceShows) {
    // Passes over the bare dial first so that the sun is hidden; otherwise its return in the next
    // step would prove nothing.
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    drag.moveTo(game, {Kind::Form1}, {400, 300});
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_EQ(drag.pointer(e()), DragIcon::Cloud);
    EXPECT_TRUE(e().imgNo.visible);
    // Over the dial a window point loses 10 on each axis; here it is used as it stands, so the end
    // is (400, 300) and not (390, 290).
    EXPECT_EQ(e().lnDopo.end, (DialPoint{400, 300})) << "window pixels taken as dial pixels";

    drag.moveTo(game, {Kind::Picture1}, window(300, 120));
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_EQ(drag.pointer(e()), DragIcon::Sun) << "the last surface entered decides";
    EXPECT_TRUE(e().imgNo.visible) << "the sad face stays until the next outcome";
}

TEST_F(DragSessionTest, OverOtherControlsNothingChanges) {
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    // A copy, because e() would follow the changes that the next moves make.
    const ElementModel before = e();
    drag.moveTo(game, {Kind::Panel}, {420, 100});
    drag.moveTo(game, {Kind::Button}, {440, 250});
    // Leaving the dial for a panel is one more DragOver of the dial, at the new point.
    EXPECT_FALSE(e().Image1[2].visible);
    // The move onto the panel at (420, 100) still reaches the dial, less its offset of 10. The
    // later move from panel to button does not, or the end would be (430, 240).
    EXPECT_EQ(e().lnDopo.end, (DialPoint{410, 90}));
    EXPECT_EQ(e().imgNo, before.imgNo);
}

// What a drop on one surface must leave behind: whether the start sun shows again, whether the sad
// face shows, the points and the outcome returned.
struct DropCase {
    const char* where;
    Surface surface;
    bool sunBack;
    bool sadFace;
    int punti;
    Outcome outcome;
    friend std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << c.where; }
};

class DropOn : public DragSessionTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOn, HandlesTheDropAsItsSurfaceSays) {
    const DropCase& c = GetParam();
    // Hides the start sun first, so that sunBack tells whether the drop itself brought it back.
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    // Every case releases at the same point, so the surface passed in is what decides, not the
    // coordinates.
    EXPECT_EQ(drag.release(game, c.surface, {300, 300}), c.outcome);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(e().Image1[2].visible, c.sunBack);
    EXPECT_EQ(e().imgNo.visible, c.sadFace);
    EXPECT_EQ(game.stato().punti, c.punti);
    // Attempts are counted by question and not by drop, so this is 1 for a right, wrong or
    // abandoned answer alike.
    EXPECT_EQ(game.stato().tentativi, 1);
}

// Only numerals are judged: 5 wins a point, while 8 and the start numeral 2 itself lose one. Other
// surfaces put the sun back at no cost, but with the sad face. A button does neither: the drag
// ends with the sun still hidden.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, DropOn,
    ::testing::Values(
        DropCase{"the right numeral", {Kind::NumeralTarget, 5}, false, false, 1, Outcome::Right},
        DropCase{"a wrong numeral", {Kind::NumeralTarget, 8}, true, true, -1, Outcome::Wrong},
        DropCase{"the start numeral", {Kind::NumeralTarget, 2}, true, true, -1, Outcome::Wrong},
        DropCase{"the bare dial", {Kind::Picture1}, true, true, 0, Outcome::PutBack},
        DropCase{"the background", {Kind::Form1}, true, true, 0, Outcome::PutBack},
        DropCase{"a panel", {Kind::Panel}, true, true, 0, Outcome::PutBack},
        DropCase{"the corner cloud", {Kind::Image2}, true, true, 0, Outcome::PutBack},
        DropCase{
            "a button, the sun out of sight", {Kind::Button}, false, false, 0, Outcome::Nothing}));

TEST_F(DragSessionTest, ADropOnAButtonAfterTheBackgroundFindsTheSunBackOnItsStart) {
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    drag.moveTo(game, {Kind::Form1}, {400, 300});
    // The same drop gives Nothing in the table above. Here the background has already made the sun
    // visible on its start, and so the outcome is PutBack.
    EXPECT_EQ(drag.release(game, {Kind::Button}, {440, 250}), Outcome::PutBack);
    EXPECT_TRUE(e().Image1[2].visible);
}

TEST_F(DragSessionTest, ADropOnAButtonOnlyHidesTheGreenHand) {
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    drag.moveTo(game, {Kind::Button}, {440, 250});
    // Copied after the last move, so any difference found later comes from the release. Comparing
    // whole models catches a change in any element, not just the hand.
    ElementModel expected = e();
    expected.lnDopo.visible = false;
    drag.release(game, {Kind::Button}, {440, 250});
    EXPECT_EQ(e(), expected);
}

TEST_F(DragSessionTest, PutBackEndsTheDragAsADropOnTheBareDialAndTheReleaseFindsNone) {
    // Stands on the right numeral when the sun is put back, which shows that putBack doesn't judge
    // the place under the pointer: no point is won or lost.
    drag.moveTo(game, {Kind::NumeralTarget, 5}, window(228, 284));
    ASSERT_EQ(drag.putBack(game), Outcome::PutBack);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(drag.pointer(e()), std::nullopt);
    EXPECT_TRUE(e().Image1[2].visible);
    // The sun has to be armed as well as visible, or the child could not pick it up for another
    // try.
    EXPECT_TRUE(e().Image1[2].automaticDrag);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(game.stato().punti, 0);

    // The button comes up over the answer afterwards: it is no drop.
    const ElementModel afterPutBack = e();
    const StatoGioco stateAfterPutBack = game.stato();
    drag.release(game, {Kind::NumeralTarget, 5}, window(228, 284));
    EXPECT_EQ(e(), afterPutBack);
    EXPECT_EQ(game.stato(), stateAfterPutBack);
    EXPECT_EQ(drag.putBack(game), Outcome::Nothing) << "no drag is on to put back";
    EXPECT_EQ(e(), afterPutBack);
}

TEST_F(DragSessionTest, PutBackChangesTheGameAsADropOnTheBareDialDoes) {
    drag.moveTo(game, {Kind::Picture1}, window(200, 120));
    // The second game needs its own random source with the same question queued, so that both
    // games start alike and differ only in how the drag ends.
    testing::ScriptedRandom otherRandom;
    otherRandom.pushQuestion(1, 2);
    Game dropped{otherRandom};
    dropped.gioca(15.25f);
    DragSession other;
    ASSERT_TRUE(other.press(dropped.elementi(), {Kind::Sun, 2}));
    other.moveTo(dropped, {Kind::Picture1}, window(200, 120));

    drag.putBack(game);
    // The release is at the point of the last move, because putBack takes no point of its own;
    // elsewhere the green hand's end could differ and the models would not be equal.
    other.release(dropped, {Kind::Picture1}, window(200, 120));
    EXPECT_EQ(e(), dropped.elementi());
    EXPECT_EQ(game.stato(), dropped.stato());
}

TEST(DragSession, OnlyAVisibleArmedSunStartsADrag) {
    testing::ScriptedRandom random;
    Game game{random};
    random.pushQuestion(1, 0);
    game.gioca(15.25f);
    // From 0 clockwise the answer is 3, so this ends the question and disarms the suns.
    game.rilascia(3);  // right: every visible sun is now unarmed
    DragSession drag;
    EXPECT_FALSE(drag.press(game.elementi(), {Kind::Sun, 3}));
    EXPECT_FALSE(drag.press(game.elementi(), {Kind::Sun, 0}));
    // The corner sun is a picture of its own and not one of the numerals' suns, so it never starts
    // a drag.
    EXPECT_FALSE(drag.press(game.elementi(), {Kind::Image3}));
    EXPECT_FALSE(drag.press(game.elementi(), {Kind::Picture1}));
    EXPECT_FALSE(drag.isActive());
}

}  // namespace
}  // namespace quartigiro

namespace quartigiro {
namespace {

// The button's presses and releases, carried by a drag or with two clicks, from a fresh
// question "clockwise from 2".
class CarryTest : public ::testing::TestWithParam<DragSession::Carry> {
protected:
    // Unlike the fixture above, nothing is picked up here: the tests make the first press
    // themselves. The way of carrying is set before that press, which depends on it.
    void SetUp() override {
        random.pushQuestion(1, 2);
        game.gioca(15.25f);
        drag.setCarry(GetParam());
    }

    static WindowPoint window(float x, float y) { return windowPointAt({x, y}); }

    testing::ScriptedRandom random;
    Game game{random};
    DragSession drag;
};

using Carry = DragSession::Carry;
// The question starts at 2 and goes clockwise, so the answer is 2 + 3 = 5.
constexpr Surface kSun{Surface::Kind::Sun, 2};
constexpr Surface kAnswer{Surface::Kind::NumeralTarget, 5};
constexpr Surface kBareDial{Surface::Kind::Picture1, 0};

TEST_P(CarryTest, TheSunGoesWhereTheSecondClickOrTheReleaseIs) {
    const WindowPoint sun = window(272, 104);
    ASSERT_EQ(drag.buttonDown(game, kSun, sun), Outcome::Nothing);
    ASSERT_TRUE(drag.isActive());
    // The two ways part here. With Drag the release is already the drop; with TwoClicks it only
    // ends the first click, and the sun then follows the pointer with no button held.
    const Outcome releasedOnTheSun = drag.buttonUp(game, kSun, sun);
    if (GetParam() == Carry::Drag) {
        EXPECT_EQ(releasedOnTheSun, Outcome::PutBack)
            << "a release on the sun is the drop, which leaves it on its start";
        EXPECT_FALSE(drag.isActive());
        EXPECT_EQ(game.stato().punti, 0);
        return;
    }
    EXPECT_EQ(releasedOnTheSun, Outcome::Nothing);
    EXPECT_TRUE(drag.followsWithoutButton());
    drag.moveTo(game, kBareDial, window(200, 120));
    EXPECT_FALSE(game.elementi().Image1[2].visible);
    EXPECT_EQ(drag.pointer(game.elementi()), DragIcon::Sun);
    // The second click drops on its press, not on its release. The release that follows must be
    // swallowed, or the answer would be judged twice.
    EXPECT_EQ(drag.buttonDown(game, kAnswer, window(228, 284)), Outcome::Right);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(game.stato().punti, 1);
    EXPECT_EQ(drag.buttonUp(game, kAnswer, window(228, 284)), Outcome::Nothing)
        << "the click's release: no drop";
    EXPECT_EQ(game.stato().punti, 1);
}

TEST_P(CarryTest, APressWhileTheButtonIsHeldForgetsTheDragWhoseReleaseWasLost) {
    drag.buttonDown(game, kSun, window(272, 104));
    ASSERT_TRUE(drag.isActive());
    drag.moveTo(game, kBareDial, window(200, 120));
    // Two presses with no release between them mean that a release went missing. This holds with
    // two clicks as well: a press counts as the second click only after the first one's release
    // has been seen. The old drag is dropped without being judged.
    EXPECT_EQ(drag.buttonDown(game, kBareDial, window(200, 120)), Outcome::Nothing);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(game.stato().punti, 0);
}

TEST_P(CarryTest, APressOffTheSunPicksNothingUp) {
    EXPECT_EQ(drag.buttonDown(game, kAnswer, window(228, 284)), Outcome::Nothing);
    // The release is over the right numeral, yet no drag was begun, so there is nothing to judge.
    EXPECT_EQ(drag.buttonUp(game, kAnswer, window(228, 284)), Outcome::Nothing);
    EXPECT_FALSE(drag.isActive());
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores.
std::string carryName(const ::testing::TestParamInfo<Carry>& param) {
    return param.param == Carry::Drag ? "Dragged" : "WithTwoClicks";
}

INSTANTIATE_TEST_SUITE_P(Carries, CarryTest, ::testing::Values(Carry::Drag, Carry::TwoClicks),
                         carryName);

}  // namespace
}  // namespace quartigiro
