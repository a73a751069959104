// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The scan a switch player plays with: what is offered when, what the time running out and each
// press do, and how the scan gives way to every other way of carrying the sun.
#include "Scan.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "ScriptedRandom.h"

namespace quartigiro {

// Kept outside the anonymous namespace so that GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Scan::Highlight& h, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must stay in the order of Scan::Item, and a
    // new item needs a name here.
    static constexpr const char* kNames[] = {"GIOCA", "the sun", "clockwise", "anticlockwise",
                                             "the numeral"};
    *out << kNames[static_cast<int>(h.item)];
    // Only these two items have a position; for the others the field means nothing and isn't
    // printed.
    if (h.item == Scan::Item::Sun || h.item == Scan::Item::Numeral) {
        *out << " at position " << h.numeral;
    }
}

namespace {

using Item = Scan::Item;
using Highlight = Scan::Highlight;

constexpr Highlight kGioca{Item::Gioca};
constexpr Highlight kClockwise{Item::Clockwise};
constexpr Highlight kAnticlockwise{Item::Anticlockwise};
constexpr Highlight numeral(int position) {
    return {Item::Numeral, position};
}
constexpr Highlight sun(int position) {
    return {Item::Sun, position};
}

// The game, the carry and the scan as the window has them: every operation played, then followed.
class ScanTest : public ::testing::Test {
protected:
    // The rule for driving a scan: after every operation on the carry, its outcome goes to follow.
    // That is how the scan learns of a drop, a new question or another way of carrying; without it
    // the highlight would go stale.
    Outcome play(const std::function<Outcome(Carry&)>& operation) {
        const Outcome outcome = operation(carry);
        scan.follow(outcome);
        return outcome;
    }
    void ask(int senso, int partenza) {
        random.pushQuestion(senso, partenza);
        play([](Carry& c) { return c.gioca(15.25f); });
    }
    // Returns the outcome of the last step only, so an earlier outcome in a longer run goes
    // unseen. A test that cares about each step calls it once at a time.
    Outcome timeUp(int times = 1) {
        Outcome last = Outcome::Nothing;
        for (int i = 0; i < times; ++i) {
            last = play([this](Carry& c) { return scan.timeUp(c); });
        }
        return last;
    }
    Outcome next(int times = 1) {
        Outcome last = Outcome::Nothing;
        for (int i = 0; i < times; ++i) {
            last = play([this](Carry& c) { return scan.next(c); });
        }
        return last;
    }
    Outcome choose() {
        return play([this](Carry& c) { return scan.choose(c); });
    }

    const StatoGioco& stato() const { return game.stato(); }

    // The order matters: each member is built from the one before it, the game from the random
    // source, the carry from the game and the scan from the carry.
    testing::ScriptedRandom random;
    Game game{random};
    Carry carry{game};
    Scan scan{carry};
};

// One question played to its end with one switch (the time moving the scan, one press choosing)
// or with two (a switch moving it, the other choosing): the same presses at the same items give
// the same outcome.
struct Question {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // 1 asks for clockwise; 0 and 2 both ask for anticlockwise.
    int senso;
    int partenza;
    bool anticlockwise;  // the direction chosen: the second offered
    int moves;           // numerals the sun is moved on after the first
    Outcome outcome;
    friend std::ostream& operator<<(std::ostream& out, const Question& q) { return out << q.what; }
};

class AWholeQuestion : public ScanTest,
                       public ::testing::WithParamInterface<std::tuple<Question, bool>> {};

TEST_P(AWholeQuestion, IsJudgedAsTheSameDropFromTheKeys) {
    const auto& [q, oneSwitch] = GetParam();
    // A structured binding can't be captured by name in a lambda before C++20, so oneSwitch is
    // copied into a capture of its own.
    auto move = [this, oneSwitch = oneSwitch](int times) {
        return oneSwitch ? timeUp(times) : next(times);
    };
    ASSERT_EQ(scan.highlight(), kGioca);
    ask(q.senso, q.partenza);
    EXPECT_TRUE(scan.atFirstItem());
    EXPECT_EQ(scan.highlight(), kClockwise) << "clockwise first, whatever the question asks";
    if (q.anticlockwise) {
        move(1);
        EXPECT_EQ(scan.highlight(), kAnticlockwise);
        EXPECT_FALSE(scan.atFirstItem());
    }
    EXPECT_EQ(choose(), Outcome::Nothing);
    const int way = q.anticlockwise ? -1 : 1;
    // Adding kPositions keeps the sum from going negative, because % in C++ keeps the sign:
    // anticlockwise from 0, -1 becomes 11.
    const int first = (q.partenza + way + kPositions) % kPositions;
    EXPECT_EQ(scan.highlight(), numeral(first)) << "the sun picked up and carried one numeral";
    EXPECT_TRUE(scan.atFirstItem()) << "a new scan, of the numerals";
    EXPECT_EQ(carry.way(), Carry::Way::Scan);
    EXPECT_FALSE(game.elementi().Image1[q.partenza].visible);
    EXPECT_TRUE(game.elementi().lnDopo.visible) << "the green hand follows";
    move(q.moves);
    // Here the sum can fall below zero or pass a whole round. From 1 anticlockwise, first is 0 and
    // two moves give -2, hence 10; from 4 clockwise, first is 5 and 14 moves give 19, hence 7.
    const int reached = ((first + way * q.moves) % kPositions + kPositions) % kPositions;
    EXPECT_EQ(scan.highlight(), numeral(reached));
    // Carried by the scan, the green hand ends exactly on the numeral's marker, with none of the
    // pointer's scaling.
    EXPECT_EQ(game.elementi().lnDopo.end, game.elementi().Label1[reached].place());
    EXPECT_EQ(choose(), q.outcome);
    EXPECT_EQ(stato().punti, q.outcome == Outcome::Right ? 1 : -1);
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_FALSE(scan.moving()) << "the scan rests after a drop";
    EXPECT_EQ(scan.highlight(), q.outcome == Outcome::Right ? kGioca : sun(q.partenza))
        << "right: the next question; wrong: the same again";
}

// The first numeral is reached by choosing the direction, so a right answer takes two moves more:
// from 2 to 3, then to 5. Fourteen moves are a whole round of twelve plus those two. Each question
// runs once with one switch and once with two.
INSTANTIATE_TEST_SUITE_P(
    Questions, AWholeQuestion,
    ::testing::Combine(
        ::testing::Values(
            Question{"right_clockwise_from_2", 1, 2, false, 2, Outcome::Right},
            Question{"right_anticlockwise_from_1_past_12", 0, 1, true, 2, Outcome::Right},
            Question{"right_anticlockwise_drawn_as_2", 2, 11, true, 2, Outcome::Right},
            Question{"wrong_clockwise_when_asked_anticlockwise", 0, 6, false, 2, Outcome::Wrong},
            Question{"wrong_one_numeral_too_far", 1, 9, false, 3, Outcome::Wrong},
            Question{"right_after_a_whole_round", 1, 4, false, 14, Outcome::Right}),
        ::testing::Bool()),
    [](const auto& question) {
        return std::string(std::get<0>(question.param).what) +
               (std::get<1>(question.param) ? "_OneSwitch" : "_TwoSwitches");
    });

TEST_F(ScanTest, AfterAWrongAnswerThePressOnTheSunOffersTheDirectionsAgain) {
    ask(1, 2);
    // The first press takes clockwise and carries the sun to 3; the second drops it there, short
    // of the answer 5.
    choose();
    choose();
    ASSERT_EQ(stato().punti, -1);
    ASSERT_EQ(scan.highlight(), sun(2));
    EXPECT_EQ(timeUp(5), Outcome::Nothing) << "at rest the time moves nothing";
    EXPECT_EQ(next(), Outcome::Nothing);
    EXPECT_EQ(scan.highlight(), sun(2));
    choose();
    EXPECT_EQ(scan.highlight(), kClockwise);
    EXPECT_TRUE(scan.atFirstItem());
    choose();
    // From 3 on to 5, the answer. The point won makes up for the one lost, from -1 to 0, and the
    // attempts stay at 1 because it is the same question.
    next(2);
    EXPECT_EQ(choose(), Outcome::Right);
    EXPECT_EQ(stato().punti, 0);
    EXPECT_EQ(scan.highlight(), kGioca);
    EXPECT_EQ(choose(), Outcome::Nothing) << "GIOCA is pressed by whoever drives the scan";
    EXPECT_EQ(stato().tentativi, 1);
}

TEST_F(ScanTest, TheDirectionsOfferedTwiceWithNoPressLetTheScanRestWithTheSunOnItsStart) {
    ask(0, 7);
    // Two rounds of the two directions. The fourth timeUp ends the scan; no sun has been picked up
    // yet, so there is none to put back.
    for (const Highlight expected : {kClockwise, kAnticlockwise, kClockwise, kAnticlockwise}) {
        ASSERT_EQ(scan.highlight(), expected);
        ASSERT_TRUE(scan.moving());
        timeUp();
    }
    EXPECT_FALSE(scan.moving());
    EXPECT_EQ(scan.highlight(), sun(7));
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_EQ(stato().punti, 0);
}

TEST_F(ScanTest, TheNumeralsGoneRoundTwiceWithNoPressPutTheSunBackLosingNothing) {
    ask(1, 3);
    choose();
    // The sun visits every numeral twice, its start among them, and goes back as Escape puts it.
    for (int step = 1; step <= Scan::kRounds * kPositions; ++step) {
        // Choosing has already carried the sun to 4, so step 1 expects 4 before any time has
        // passed. Step 9 comes to 0 and step 12 to the start, 3.
        ASSERT_EQ(scan.highlight(), numeral((3 + step) % kPositions)) << "step " << step;
        // Only the last step puts the sun back; an earlier PutBack would cut the second round
        // short.
        ASSERT_EQ(timeUp(), step < Scan::kRounds * kPositions ? Outcome::Nothing : Outcome::PutBack)
            << "step " << step;
    }
    EXPECT_FALSE(scan.moving());
    EXPECT_FALSE(carry.isCarrying());
    EXPECT_TRUE(game.elementi().Image1[3].visible) << "the sun back on its start";
    EXPECT_EQ(stato().punti, 0);
    EXPECT_EQ(stato().tentativi, 1);
    EXPECT_EQ(scan.highlight(), sun(3)) << "the next press starts again";
    choose();
    EXPECT_EQ(scan.highlight(), kClockwise);
}

TEST_F(ScanTest, MovedByASwitchTheScanGoesRoundForAsLongAsTheChildLikes) {
    ask(1, 3);
    // An odd number of moves ends on the second direction, and it is one more than the time would
    // be allowed before the scan rests.
    next(2 * Scan::kRounds + 1);
    EXPECT_EQ(scan.highlight(), kAnticlockwise);
    choose();
    // Anticlockwise from 3 the sun starts on 2, and five whole rounds bring it back there, still
    // carried. The limit on rounds applies to the time, not to the switch.
    next(5 * kPositions);
    EXPECT_EQ(scan.highlight(), numeral(2));
    EXPECT_EQ(carry.way(), Carry::Way::Scan);
}

TEST_F(ScanTest, EveryArrivalAtAnItemIsCountedTheSameItemAgainIncluded) {
    ask(1, 3);
    // Held by value, so it is a count of its own to compare with the scan's.
    auto arrivals = scan.arrivals();
    for (int i = 0; i < 3; ++i) {
        next();
        EXPECT_EQ(scan.arrivals(), ++arrivals);
    }
    choose();
    EXPECT_EQ(scan.arrivals(), ++arrivals);
    next(kPositions);
    // The highlight equals the one before the round, so comparing highlights could not reveal
    // these arrivals; the count can.
    EXPECT_EQ(scan.highlight(), numeral(2)) << "round to where it was";
    EXPECT_EQ(scan.arrivals(), arrivals + kPositions);
}

// Every other way of playing goes on beside a scan, which gives way to it.
TEST_F(ScanTest, TheArrowsTakeTheScansSunOverAndTheScanRests) {
    ask(1, 3);
    choose();
    // The scan had carried the sun to 4 and the arrow takes it on from there to 5, not from the
    // start again. The answer is 6, so the drop below is wrong.
    play([](Carry& c) { return c.step(+1); });
    EXPECT_EQ(carry.way(), Carry::Way::Keys);
    EXPECT_FALSE(scan.moving());
    EXPECT_EQ(scan.highlight(), std::nullopt) << "the keys carry it now";
    EXPECT_EQ(timeUp(), Outcome::Nothing);
    EXPECT_EQ(carry.steppedTo(), 5) << "the scan no longer moves it";
    EXPECT_EQ(play([](Carry& c) { return c.drop(); }), Outcome::Wrong);
    EXPECT_EQ(scan.highlight(), sun(3));
}

TEST_F(ScanTest, APointerPickingTheSunUpDuringTheDirectionsLetsTheScanRest) {
    ask(1, 2);
    // The scan is still offering directions and carries nothing, so the press finds the sun on its
    // start and takes it.
    play([](Carry& c) { return c.press(Carry::Way::Held, {Surface::Kind::Sun, 2}, {}); });
    EXPECT_FALSE(scan.moving());
    EXPECT_EQ(scan.highlight(), std::nullopt);
    EXPECT_EQ(choose(), Outcome::Nothing) << "nothing to choose while the mouse carries it";
    EXPECT_EQ(carry.way(), Carry::Way::Held);
}

TEST_F(ScanTest, EscapeOrANewGameInTheMiddleOfAScanLetItRest) {
    ask(1, 2);
    choose();
    EXPECT_EQ(play([](Carry& c) { return c.putBack(); }), Outcome::PutBack);
    EXPECT_FALSE(scan.moving());
    EXPECT_EQ(scan.highlight(), sun(2));

    // At rest the first press only offers the directions again; the second picks the sun up, so
    // the new game begins in the middle of a carry.
    choose();
    choose();
    play([](Carry& c) { return c.azzera(); });
    EXPECT_FALSE(scan.moving());
    EXPECT_EQ(scan.highlight(), kGioca);
    EXPECT_EQ(stato().punti, 0);
}

TEST_F(ScanTest, ANewQuestionInTheMiddleOfAScanStartsTheDirectionsAgain) {
    ask(1, 2);
    choose();
    next(3);
    // The sun is being carried on 6 when the new question comes. Asking ends that carry without
    // judging it, and the directions start afresh.
    ask(0, 9);
    EXPECT_EQ(scan.highlight(), kClockwise);
    EXPECT_TRUE(scan.atFirstItem());
    EXPECT_FALSE(carry.isCarrying());
}

}  // namespace
}  // namespace quartigiro
