// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>

#include "Draw.h"
#include "Game.h"
#include "ScriptedRandom.h"

namespace quartigiro {
namespace {

using testing::ScriptedRandom;

// Plays the game through its own calls, with the random numbers written in advance, and reads the
// result from the picture (elementi) and the state (stato). A test opens a question with ask,
// drops the sun with rilascia and, where it needs a new game, calls azzera. The right answer lies
// three positions from the start, clockwise for senso 1 and anticlockwise for 0 and 2. The fixture
// is built anew for each test, so the score, the attempts and the count of reseeds start at zero.
class GameTest : public ::testing::Test {
protected:
    // Opens a question with the given direction (0, 1, 2) and start position.
    void ask(int senso, int partenza) {
        // The numbers must be queued before gioca draws them, since next() throws on an empty
        // queue. A start of 9 is queued as 9 / 11, which the draw turns back into 9.
        random.pushQuestion(senso, partenza);
        game.gioca(kFattore);
    }

    int visibleSuns() const {
        int count = 0;
        for (const DialPicture& sun : elementi().Image1) {
            count += sun.visible ? 1 : 0;
        }
        return count;
    }

    const ElementModel& elementi() const { return game.elementi(); }
    const StatoGioco& stato() const { return game.stato(); }

    // A framed window's outer width in twips over its client width in pixels.
    static constexpr float kFattore = 15.25f;

    // Declared before the game, which draws from it, so that it is built first and destroyed last.
    ScriptedRandom random;
    Game game{random};
};

TEST_F(GameTest, StartsWithEveryFieldAtZero) {
    EXPECT_EQ(stato(), StatoGioco{});
}

struct QuestionCase {
    int senso;
    int partenza;
    bool clockwise;
    friend std::ostream& operator<<(std::ostream& out, const QuestionCase& c) {
        return out << "senso " << c.senso << ", partenza " << c.partenza;
    }
};

// GameTest already derives from ::testing::Test, so the parameter comes from WithParamInterface:
// TestWithParam would bring in a second Test base.
class DrawnQuestion : public GameTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(DrawnQuestion, ShowsTheDirectionTheRedHandAndOnlyTheStartSun) {
    const QuestionCase& c = GetParam();
    ask(c.senso, c.partenza);

    EXPECT_EQ(stato().senso, c.senso);
    EXPECT_EQ(stato().partenza, c.partenza);
    EXPECT_EQ(random.reseeds, 2) << "a reseed before each of the two draws";
    EXPECT_EQ(elementi().imgOrario.visible, c.clockwise);
    EXPECT_EQ(elementi().imgAnti.visible, !c.clockwise);

    const Marker& marker = elementi().Label1[c.partenza];
    EXPECT_TRUE(elementi().lnLunga.visible);
    // Compared with the numeral's own marker rather than fixed numbers, so the check holds for any
    // start and follows a change of the dial's layout.
    EXPECT_EQ(elementi().lnLunga.end,
              (DialPoint{static_cast<float>(marker.left), static_cast<float>(marker.top)}));

    // Counted over the whole dial: a sun left showing at another position fails here even if the
    // start sun is right.
    EXPECT_EQ(visibleSuns(), 1);
    EXPECT_TRUE(elementi().Image1[c.partenza].visible);
    EXPECT_TRUE(elementi().Image1[c.partenza].automaticDrag);
    EXPECT_EQ(elementi().Image1[c.partenza].dragIcon, DragIcon::Sun);
    EXPECT_FALSE(elementi().lnDopo.visible);
    EXPECT_FALSE(elementi().imgHappy.visible);
    EXPECT_FALSE(elementi().imgNo.visible);
    EXPECT_EQ(elementi().lblTenta.caption, "1");
}

// The cases take in all three values of senso and both ends of the dial, 0 and 11.
INSTANTIATE_TEST_SUITE_P(Questions, DrawnQuestion,
                         ::testing::Values(QuestionCase{0, 0, false}, QuestionCase{1, 0, true},
                                           QuestionCase{2, 9, false}, QuestionCase{1, 11, true},
                                           QuestionCase{0, 6, false}));

TEST_F(GameTest, ARightDropShowsTheHappyFaceTheTargetSunAndTheGreenHandAndScoresOne) {
    ask(1, 2);  // clockwise from 2: the answer is 5
    EXPECT_EQ(game.rilascia(5), Outcome::Right);

    EXPECT_TRUE(elementi().imgHappy.visible);
    EXPECT_FALSE(elementi().imgNo.visible);
    EXPECT_TRUE(elementi().Image1[5].visible);
    // The sun on the target only shows the answer; if it could be dragged, an answered question
    // would offer another drop.
    EXPECT_FALSE(elementi().Image1[5].automaticDrag);
    EXPECT_TRUE(elementi().lnDopo.visible);
    EXPECT_EQ(elementi().lnDopo.end, (DialPoint{208, 256}));
    EXPECT_TRUE(elementi().lnLunga.visible) << "the red hand stays at the start";
    EXPECT_EQ(stato().punti, 1);
    EXPECT_EQ(elementi().lblPunti.caption, "1");
}

TEST_F(GameTest, AWrongDropThenARightOneInTheSameQuestionGivesMinusOneThenPlusOne) {
    ask(0, 8);  // anticlockwise from 8: the answer is 5
    EXPECT_EQ(game.rilascia(11), Outcome::Wrong);
    EXPECT_TRUE(elementi().imgNo.visible);
    EXPECT_FALSE(elementi().imgHappy.visible);
    EXPECT_TRUE(elementi().Image1[8].visible) << "the sun goes back to the start";
    EXPECT_TRUE(elementi().Image1[8].automaticDrag);
    EXPECT_FALSE(elementi().lnDopo.visible);
    EXPECT_EQ(elementi().lblPunti.caption, "-1");

    EXPECT_EQ(game.rilascia(5), Outcome::Right);
    EXPECT_TRUE(elementi().imgHappy.visible);
    EXPECT_FALSE(elementi().imgNo.visible);
    // -1 + 1: the earlier mistake still counts, so the right answer brings the score to 0 and not
    // to 1.
    EXPECT_EQ(elementi().lblPunti.caption, "0");
    EXPECT_TRUE(stato().segnati[11]) << "a wrong numeral stays marked until the board is cleared";
    EXPECT_EQ(elementi().lblTenta.caption, "1") << "drops are not attempts";
}

TEST_F(GameTest, ADropOnTheStartNumeralIsWrong) {
    ask(1, 4);
    EXPECT_EQ(game.rilascia(4), Outcome::Wrong);
    EXPECT_TRUE(elementi().imgNo.visible);
    EXPECT_EQ(stato().punti, -1);
}

TEST_F(GameTest, AQuestionEarnsAtMostOnePointEvenIfTheStartSunWasNeverHidden) {
    ask(2, 3);  // anticlockwise from 3: the answer is 12 (position 0)
    game.rilascia(0);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(elementi().Image1[3].visible) << "the drag never crossed the bare dial";
    EXPECT_FALSE(elementi().Image1[3].automaticDrag) << "yet it cannot be picked up again";
    // The limit of one point rests on this: once the answer is given, no sun is both in sight and
    // ready to be dragged, wherever it stands.
    for (const DialPicture& sun : elementi().Image1) {
        EXPECT_FALSE(sun.visible && sun.automaticDrag);
    }
}

TEST_F(GameTest, AggiornaAfterARightAnswerClearsTheDialAndTheNextGiocaCountsOne) {
    ask(1, 0);
    game.rilascia(3);
    game.azzera();

    EXPECT_EQ(visibleSuns(), 0);
    EXPECT_FALSE(elementi().lnDopo.visible);
    EXPECT_FALSE(elementi().lnLunga.visible);
    EXPECT_FALSE(elementi().imgHappy.visible);
    EXPECT_FALSE(elementi().imgOrario.visible);
    EXPECT_FALSE(elementi().imgAnti.visible);
    EXPECT_EQ(elementi().lblTenta.caption, "0");
    EXPECT_EQ(elementi().lblPunti.caption, "0");
    EXPECT_EQ(stato().segnati, (std::array<bool, kPositions>{}));

    ask(0, 5);
    EXPECT_EQ(elementi().lblTenta.caption, "1");
    // The right drop on 3 had disarmed this sun. Unless that is undone, a later question starting
    // at 3 would show a sun that cannot be picked up.
    EXPECT_TRUE(elementi().Image1[3].automaticDrag) << "every sun is armed again";
}

TEST_F(GameTest, AQuestionIsOpenFromGiocaAnsweredOrNotUntilAggiorna) {
    EXPECT_FALSE(game.questionOpen()) << "at start-up";
    random.pushQuestion(1, 0);
    EXPECT_EQ(game.gioca(kFattore), Outcome::Question);
    EXPECT_TRUE(game.questionOpen());
    game.rilascia(0);
    // A judged drop does not close the question, so questionOpen() cannot tell whether an answer
    // was given.
    EXPECT_TRUE(game.questionOpen()) << "answered";
    EXPECT_EQ(game.azzera(), Outcome::NewGame);
    EXPECT_FALSE(game.questionOpen());
}

TEST_F(GameTest, GiocaTwiceDrawsAFreshQuestionAndClearsTheFirst) {
    ask(1, 1);
    // Clockwise from 1 the answer is 4, so this costs a point. The mark on 6 belongs to the
    // question and goes with the next gioca; the lost point and the attempt belong to the game and
    // stay.
    game.rilascia(6);  // wrong
    ask(0, 7);
    EXPECT_EQ(visibleSuns(), 1);
    EXPECT_TRUE(elementi().Image1[7].visible);
    EXPECT_FALSE(elementi().imgNo.visible);
    EXPECT_FALSE(stato().segnati[6]);
    EXPECT_EQ(elementi().lblTenta.caption, "2");
    EXPECT_EQ(elementi().lblPunti.caption, "-1");
}

TEST_F(GameTest, CountersStayAtTheSixteenBitEdgeInsteadOfWrapping) {
    // One round more than a 16-bit counter holds: each adds one attempt and one point, so the last
    // would take both from 32767 to 32768.
    for (int i = 0; i < 32768; ++i) {
        ask(1, 0);
        game.rilascia(3);
    }
    EXPECT_EQ(stato().tentativi, 32767);
    EXPECT_EQ(stato().punti, 32767);
    EXPECT_EQ(elementi().lblTenta.caption, "32767");
    EXPECT_EQ(elementi().lblPunti.caption, "32767");

    game.azzera();
    ask(1, 0);
    // The score restarts at 0 and each drop on 4 is wrong, the answer being 3. It reaches -32768
    // on drop 32768, and one more must leave it there. Repeating the same wrong numeral costs a
    // point every time.
    for (int i = 0; i < 32769; ++i) {
        game.rilascia(4);
    }
    EXPECT_EQ(stato().punti, -32768);
    EXPECT_EQ(elementi().lblPunti.caption, "-32768");
}

TEST_F(GameTest, ADropOutsideTheTwelvePositionsChangesNothing) {
    ask(1, 0);
    // A copy, not a reference: elementi() gives the live model, which would be compared with
    // itself below.
    const ElementModel before = elementi();
    // 12 and -1 are the nearest values on either side of 0..11, where a check that is off by one
    // would let an index past the end of the arrays.
    EXPECT_EQ(game.rilascia(12), Outcome::Nothing);
    EXPECT_EQ(game.rilascia(-1), Outcome::Nothing);
    EXPECT_EQ(elementi(), before);
    EXPECT_EQ(stato().punti, 0);
}

}  // namespace
}  // namespace quartigiro
