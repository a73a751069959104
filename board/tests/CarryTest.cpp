// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "Carry.h"
#include "DialGeometry.h"
#include "ScriptedRandom.h"

namespace quartigiro {
namespace {

using Kind = Surface::Kind;

using Way = Carry::Way;

// A question open with the sun on numeral 2, clockwise: the answer is 5; the sun is held down.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The question is queued before gioca() asks it. Three numerals clockwise from 2 is 5.
        random.pushQuestion(1, 2);
        // The factor differs from the 15 twips per pixel of the design, so a test can tell which
        // of the two a result was computed with.
        carry.gioca(15.25f);
        carry.press(Way::Held, {Kind::Sun, 2}, window(272, 104));
        // A fatal failure here keeps the test body from running without a carried sun.
        ASSERT_TRUE(carry.heldByButton());
    }

    // The window point of a dial point.
    static WindowPoint window(float x, float y) { return windowPointAt({x, y}); }

    const ElementModel& e() const { return game.elementi(); }

    // The order matters: members are built from top to bottom, and each of the next two is built
    // from the one before it.
    testing::ScriptedRandom random;
    Game game{random};
    Carry carry{game};
};

TEST_F(DragTest, OverTheBareDialTheStartSunHidesAndTheGreenHandFollowsThePointer) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_TRUE(e().lnDopo.visible);
    // The pointer is at window (210, 130); the hand's end is expected with the client area's
    // offset of 10 taken off again.
    EXPECT_EQ(e().lnDopo.end, (DialPoint{200, 120}));
    EXPECT_EQ(carry.pointer(), DragIcon::Sun);
}

TEST_F(DragTest, OverANumeralTheHandEndIsTheTwipsOverFattorePlusTheTargetsPlace) {
    // 12 px right of and 20 px below lbl5's corner (216, 264): 180 and 300 twips.
    carry.moveTo({Kind::NumeralTarget, 5}, window(228, 284));
    EXPECT_TRUE(e().lnDopo.visible);
    // 180 / 15.25 is about 11.80, so the end lies near x = 227.80 and not under the pointer at
    // 228. Dividing by 15 would give 228 exactly and fail here.
    EXPECT_FLOAT_EQ(e().lnDopo.end.x, 180 / 15.25f + 216);
    EXPECT_FLOAT_EQ(e().lnDopo.end.y, 300 / 15.25f + 264);
    EXPECT_TRUE(e().Image1[2].visible) << "straight from the sun to a numeral: never hidden";
}

TEST_F(DragTest, OffTheDialTheSunReturnsThePointerIsACloudAndTheSadFaceShows) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    // A plain window point, not passed through window(), because the background takes window
    // pixels.
    carry.moveTo({Kind::Form1}, {400, 300});
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_EQ(carry.pointer(), DragIcon::Cloud);
    EXPECT_TRUE(e().imgNo.visible);
    // Converted to dial pixels the end would be (390, 290).
    EXPECT_EQ(e().lnDopo.end, (DialPoint{400, 300})) << "window pixels taken as dial pixels";

    // The background being left also hears of this move and would ask for the cloud, so the sun
    // icon shows that the dial is told last.
    carry.moveTo({Kind::Picture1}, window(300, 120));
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_EQ(carry.pointer(), DragIcon::Sun) << "the last surface entered decides";
    EXPECT_TRUE(e().imgNo.visible) << "the sad face stays until the next outcome";
}

TEST_F(DragTest, OverOtherControlsNothingChanges) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    // A copy, since e() returns a reference to the model that the next moves change.
    const ElementModel before = e();
    carry.moveTo({Kind::Panel}, {420, 100});
    carry.moveTo({Kind::Button}, {440, 250});
    // Leaving the dial for a panel is one more DragOver of the dial, at the new point.
    EXPECT_FALSE(e().Image1[2].visible);
    // (420, 100) less the offset of 10. The later move from panel to button leaves it alone; had
    // the dial heard that one too, the end would be (430, 240).
    EXPECT_EQ(e().lnDopo.end, (DialPoint{410, 90}));
    EXPECT_EQ(e().imgNo, before.imgNo);
}

struct DropCase {
    const char* where;
    Surface surface;
    // Whether the start sun shows after the drop. It is false both when the answer was right and
    // when the sun simply stays hidden.
    bool sunBack;
    bool sadFace;
    int punti;
    Outcome outcome;
    // Lets the test framework print a case by its description instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << c.where; }
};

// Takes the open question and the held sun from DragTest; the second base only adds GetParam().
class DropOn : public DragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOn, HandlesTheDropAsItsSurfaceSays) {
    const DropCase& c = GetParam();
    // Passing over the dial hides the start sun first, so a visible sun afterwards was really put
    // back by the drop.
    carry.moveTo({Kind::Picture1}, window(200, 120));
    // The point is the same for every case, which shows that the surface passed in decides the
    // outcome and not the position.
    EXPECT_EQ(carry.release(c.surface, {300, 300}), c.outcome);
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_EQ(e().Image1[2].visible, c.sunBack);
    EXPECT_EQ(e().imgNo.visible, c.sadFace);
    EXPECT_EQ(game.stato().punti, c.punti);
    // Right, wrong and put-back drops are all expected to leave the same count, so it has no
    // column in the table.
    EXPECT_EQ(game.stato().tentativi, 1);
}

// The start numeral is judged as a wrong answer and costs a point, while the bare dial next to it
// costs nothing. The button is the one row where the sun stays out of sight.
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

TEST_F(DragTest, ADropOnAButtonAfterTheBackgroundFindsTheSunBackOnItsStart) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    carry.moveTo({Kind::Form1}, {400, 300});
    // Crossing the background has already brought the sun back, so the outcome is PutBack, whereas
    // the same drop straight from the dial gives Nothing.
    EXPECT_EQ(carry.release({Kind::Button}, {440, 250}), Outcome::PutBack);
    EXPECT_TRUE(e().Image1[2].visible);
}

TEST_F(DragTest, ADropOnAButtonOnlyHidesTheGreenHand) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    // The button is entered before the model is copied. Otherwise the release would also be a move
    // off the dial, which shifts the end of the hand and breaks the comparison.
    carry.moveTo({Kind::Button}, {440, 250});
    ElementModel expected = e();
    // Comparing the whole model with one field changed proves that nothing else was touched.
    expected.lnDopo.visible = false;
    carry.release({Kind::Button}, {440, 250});
    EXPECT_EQ(e(), expected);
}

TEST_F(DragTest, PutBackEndsTheDragAsADropOnTheBareDialAndTheReleaseFindsNone) {
    // Over the right answer on purpose: a put-back that was judged as a drop here would score a
    // point.
    carry.moveTo({Kind::NumeralTarget, 5}, window(228, 284));
    ASSERT_EQ(carry.putBack(), Outcome::PutBack);
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_EQ(carry.pointer(), std::nullopt);
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_TRUE(e().Image1[2].automaticDrag);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(game.stato().punti, 0);

    // The button comes up over the answer afterwards: it is no drop.
    const ElementModel afterPutBack = e();
    // The state is compared as well as the model, so a change to the score alone would also be
    // caught.
    const StatoGioco stateAfterPutBack = game.stato();
    carry.release({Kind::NumeralTarget, 5}, window(228, 284));
    EXPECT_EQ(e(), afterPutBack);
    EXPECT_EQ(game.stato(), stateAfterPutBack);
    EXPECT_EQ(carry.putBack(), Outcome::Nothing) << "no drag is on to put back";
    EXPECT_EQ(e(), afterPutBack);
}

TEST_F(DragTest, PutBackChangesTheGameAsADropOnTheBareDialDoes) {
    carry.moveTo({Kind::Picture1}, window(200, 120));
    // The second game has its own script, so that both games draw the same question without taking
    // it from each other.
    testing::ScriptedRandom otherRandom;
    otherRandom.pushQuestion(1, 2);
    Game dropped{otherRandom};
    Carry other{dropped};
    other.gioca(15.25f);
    other.press(Way::Held, {Kind::Sun, 2}, window(272, 104));
    other.moveTo({Kind::Picture1}, window(200, 120));

    carry.putBack();
    // Released where the last move ended, so the release's own move changes nothing and the two
    // games can be compared whole.
    other.release({Kind::Picture1}, window(200, 120));
    EXPECT_EQ(e(), dropped.elementi());
    EXPECT_EQ(game.stato(), dropped.stato());
}

TEST(Carry, OnlyAVisibleArmedSunIsPickedUp) {
    testing::ScriptedRandom random;
    Game game{random};
    Carry carry{game};
    random.pushQuestion(1, 0);
    carry.gioca(15.25f);
    // Three clockwise from 12, which is position 0, is 3. The answer is given to the game
    // directly, with no sun carried.
    game.rilascia(3);  // right: every visible sun is now unarmed
    // The answer's sun, the start sun, a corner picture and the bare dial: each must refuse to be
    // picked up.
    for (const Surface surface : {Surface{Kind::Sun, 3}, Surface{Kind::Sun, 0},
                                  Surface{Kind::Image3}, Surface{Kind::Picture1}}) {
        carry.press(Way::Held, surface, {});
        EXPECT_FALSE(carry.isCarrying());
    }
    carry.step(+1);
    EXPECT_FALSE(carry.isCarrying()) << "nor stepped";
}

// The button's presses and releases, carried by a drag or with two clicks, from a fresh
// question "clockwise from 2".
class PointerTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        // Only the question is opened here; each test makes its own press, as the way of carrying
        // is what varies.
        random.pushQuestion(1, 2);
        carry.gioca(15.25f);
    }

    static WindowPoint window(float x, float y) { return windowPointAt({x, y}); }

    testing::ScriptedRandom random;
    Game game{random};
    Carry carry{game};
};

constexpr Surface kSun{Surface::Kind::Sun, 2};
constexpr Surface kAnswer{Surface::Kind::NumeralTarget, 5};
constexpr Surface kBareDial{Surface::Kind::Picture1, 0};

TEST_P(PointerTest, TheSunGoesWhereTheSecondClickOrTheReleaseIs) {
    const WindowPoint sun = window(272, 104);
    ASSERT_EQ(carry.press(GetParam(), kSun, sun), Outcome::Nothing);
    ASSERT_EQ(carry.way(), GetParam());
    // Released without having moved. The start sun was never hidden, so for a held sun this drop
    // finds it on its start.
    const Outcome releasedOnTheSun = carry.release(kSun, sun);
    if (GetParam() == Way::Held) {
        EXPECT_EQ(releasedOnTheSun, Outcome::PutBack)
            << "a release on the sun is the drop, which leaves it on its start";
        EXPECT_FALSE(carry.isCarrying());
        EXPECT_EQ(game.stato().punti, 0);
        // What follows needs a sun that is still carried, which only the two-click way leaves.
        return;
    }
    EXPECT_EQ(releasedOnTheSun, Outcome::Nothing);
    EXPECT_TRUE(carry.followsWithoutButton());
    carry.moveTo(kBareDial, window(200, 120));
    EXPECT_FALSE(game.elementi().Image1[2].visible);
    EXPECT_EQ(carry.pointer(), DragIcon::Sun);
    // With two clicks the drop happens on the press, so the outcome is returned here and not by
    // the release.
    EXPECT_EQ(carry.press(GetParam(), kAnswer, window(228, 284)), Outcome::Right);
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_EQ(game.stato().punti, 1);
    // The score is checked again after this release to show that one answer is not counted twice.
    EXPECT_EQ(carry.release(kAnswer, window(228, 284)), Outcome::Nothing)
        << "the click's release: no drop";
    EXPECT_EQ(game.stato().punti, 1);
}

TEST_P(PointerTest, APressOffTheSunPicksNothingUp) {
    EXPECT_EQ(carry.press(GetParam(), kAnswer, window(228, 284)), Outcome::Nothing);
    EXPECT_EQ(carry.release(kAnswer, window(228, 284)), Outcome::Nothing);
    EXPECT_FALSE(carry.isCarrying());
}

TEST_P(PointerTest, OneSunIsCarriedOneWayAtATime) {
    carry.press(GetParam(), kSun, window(272, 104));
    carry.moveTo(kBareDial, window(200, 120));
    const ElementModel before = game.elementi();
    // Refused steps and drops return Nothing, and the comparison with the copy below shows that
    // they did not move the hand either.
    EXPECT_EQ(carry.step(+1), Outcome::Nothing);
    EXPECT_EQ(carry.step(+1, Way::Scan), Outcome::Nothing);
    EXPECT_EQ(carry.drop(), Outcome::Nothing);
    EXPECT_EQ(carry.way(), GetParam())
        << "neither the keys nor a scan take over a sun the pointer carries";
    EXPECT_EQ(game.elementi(), before);
}

TEST_P(PointerTest, ANewQuestionOrGameLetsGoOfTheCarriedSun) {
    for (const bool newGame : {false, true}) {
        carry.press(GetParam(), kSun, window(272, 104));
        ASSERT_TRUE(carry.isCarrying());
        // Every question queued in this test is the same, so kSun and kAnswer fit both rounds of
        // the loop.
        random.pushQuestion(1, 2);
        EXPECT_EQ(newGame ? carry.azzera() : carry.gioca(15.25f),
                  newGame ? Outcome::NewGame : Outcome::Question);
        EXPECT_FALSE(carry.isCarrying());
        EXPECT_EQ(carry.pointer(), std::nullopt);
        // Over the right answer, where a drag that had survived would score.
        EXPECT_EQ(carry.release(kAnswer, window(228, 284)), Outcome::Nothing);
        EXPECT_EQ(game.stato().punti, 0);
        random.pushQuestion(1, 2);
        // Opens a question again, since after a new game the next round would have no sun to pick
        // up.
        carry.gioca(15.25f);
    }
}

// Test names have to be unique and may hold only letters, digits and, with care, underscores, so
// the ways are spelled out.
std::string wayName(const ::testing::TestParamInfo<Way>& param) {
    return param.param == Way::Held ? "Held" : "WithTwoClicks";
}

INSTANTIATE_TEST_SUITE_P(Ways, PointerTest, ::testing::Values(Way::Held, Way::TwoClicks), wayName);

// The sun stepped with the keys, from a question "anticlockwise from 1": the answer is 10.
class SteppedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three numerals anticlockwise from 1 passes 12 and ends on 10, so these tests also cover
        // the wrap-around.
        random.pushQuestion(0, 1);
        carry.gioca(15.25f);
    }

    testing::ScriptedRandom random;
    Game game{random};
    Carry carry{game};
};

TEST_F(SteppedTest, EachStepActsAsThePointerOverTheBareDialAtTheNumeralsMarker) {
    // From 1 the first step reaches 0 and the second wraps to 11.
    carry.step(-1);
    carry.step(-1);
    EXPECT_EQ(carry.steppedTo(), 11) << "round past 12";
    EXPECT_EQ(carry.sunPosition(), 11);
    EXPECT_EQ(carry.pointer(), std::nullopt) << "no pointer shows a stepped sun";
    EXPECT_FALSE(game.elementi().Image1[1].visible) << "the start sun is lifted";
    EXPECT_TRUE(game.elementi().lnDopo.visible);
    EXPECT_EQ(game.elementi().lnDopo.end, game.elementi().Label1[11].place());
}

TEST_F(SteppedTest, ADropIsJudgedOnTheNumeralTheSunIsOver) {
    carry.step(-1);
    carry.step(-1);
    EXPECT_EQ(carry.drop(), Outcome::Wrong) << "11 is not the answer";
    // The wrong drop put the sun back on 1, so this step picks it up afresh and two more bring it
    // to 10.
    EXPECT_EQ(carry.step(-1), Outcome::Nothing);
    carry.step(-1);
    carry.step(-1);
    EXPECT_EQ(carry.drop(), Outcome::Right);
    // One point lost for the wrong drop and one won for the right one.
    EXPECT_EQ(game.stato().punti, 0);
    // Nothing is carried any more, so the position can no longer come from the steps.
    EXPECT_EQ(carry.sunPosition(), 10) << "the right answer's sun, from the game";
    EXPECT_EQ(carry.step(+1), Outcome::Nothing);
    EXPECT_FALSE(carry.isCarrying()) << "no sun left to pick up";
}

TEST_F(SteppedTest, PutBackIsTheOneWayBackForAStepAsForAPointer) {
    carry.step(+1);
    EXPECT_EQ(carry.putBack(), Outcome::PutBack);
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_TRUE(game.elementi().Image1[1].visible);
    EXPECT_TRUE(game.elementi().imgNo.visible);
    // A second put-back and a drop both find no carried sun, and the score shows that neither was
    // judged.
    EXPECT_EQ(carry.putBack(), Outcome::Nothing);
    EXPECT_EQ(carry.drop(), Outcome::Nothing);
    EXPECT_EQ(game.stato().punti, 0);
}

TEST_F(SteppedTest, TheKeysAndAScanTakeASteppedSunOverFromEachOtherWhereItIs) {
    // The three steps go from 1 to 0, 11 and 10. Each way goes on from where the other left the
    // sun; a restart from 1 would miss the answer.
    carry.step(-1, Way::Scan);
    EXPECT_EQ(carry.way(), Way::Scan);
    EXPECT_EQ(carry.steppedTo(), 0);
    carry.step(-1, Way::Keys);
    EXPECT_EQ(carry.way(), Way::Keys) << "an arrow in the middle of a scan";
    EXPECT_EQ(carry.steppedTo(), 11);
    carry.step(-1, Way::Scan);
    EXPECT_EQ(carry.way(), Way::Scan);
    EXPECT_EQ(carry.drop(), Outcome::Right) << "10, whichever way took it there";
    EXPECT_FALSE(carry.isCarrying());
}

TEST_F(SteppedTest, APointerPressDoesNotTakeOverASteppedSun) {
    carry.step(+1);
    // Pressed on the very numeral the sun is over, the likeliest place for a press to be mistaken
    // for a pick-up or a drop.
    carry.press(Way::Held, {Surface::Kind::NumeralTarget, 2}, {});
    EXPECT_EQ(carry.way(), Way::Keys);
    EXPECT_EQ(carry.steppedTo(), 2);
}

}  // namespace
}  // namespace quartigiro
