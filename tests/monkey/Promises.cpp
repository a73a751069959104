// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Promises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "DialGeometry.h"
#include "RunReport.h"

namespace quartigiro::monkey {

namespace {

using Kind = Surface::Kind;

// Compares the board after an action with the board before it, through gtest expectations that
// record a failure and let the remaining checks run. The check for a drop or a move first states
// what must hold now, then passes expectNothingElseChanged a MayChange naming the parts that
// action may touch, so that any other change is reported too. expectNewQuestion reads the Question
// off the board, and later checks take their start and direction from it. Nothing is kept between
// calls: the caller supplies the boards and the Question that belongs to them.
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
constexpr int kLowest = std::numeric_limits<std::int16_t>::min();

// Which parts of the board an action may change; everything else must stay as it was.
struct MayChange {
    bool startSun = false;
    // An index into Image1; -1 means no other sun, since 0 is a real position.
    int otherSun = -1;
    bool faces = false;
    bool greenHand = false;
    // The numeral a drop marked, for a drop on a numeral, which may change the score.
    int marked = -1;
};

// Starts from `before`, copies in from `after` just the parts `may` names, and compares whole
// models. A copied part matches whatever it holds, so its value is left to the caller's own
// expectations.
void expectNothingElseChanged(const Board& before, const Board& after, const Question& q,
                              MayChange may, const char* what) {
    ElementModel e = withoutLinkHover(before.e);
    if (may.startSun) {
        e.Image1[q.start] = after.e.Image1[q.start];
    }
    if (may.otherSun >= 0) {
        e.Image1[may.otherSun] = after.e.Image1[may.otherSun];
    }
    if (may.faces) {
        e.imgHappy = after.e.imgHappy;
        e.imgNo = after.e.imgNo;
    }
    if (may.greenHand) {
        e.lnDopo = after.e.lnDopo;
    }
    StatoGioco s = before.s;
    if (may.marked >= 0) {
        // The rules remember each numeral the sun was dropped on during the question.
        e.lblPunti = after.e.lblPunti;
        s.punti = after.s.punti;
        // Set to true rather than copied from `after`, so a drop that fails to mark its numeral is
        // caught, as is one that marks a second numeral.
        s.segnati[may.marked] = true;
    }
    const ElementModel now = withoutLinkHover(after.e);
    EXPECT_TRUE(now == e) << what << " changed more than it may:" << differences(now, e);
    EXPECT_TRUE(after.s == s) << what << " changed the game's state\nnow:    " << describe(after.s)
                              << "\nbefore: " << describe(before.s);
}

DialPoint dialPointOf(QPoint p) {
    return dialPointAt({static_cast<float>(p.x()), static_cast<float>(p.y())});
}

// Over numeral k the green hand ends at the pointer or a little short of it, on the way back to
// the numeral's corner: the numeral reports the pointer in twips from its corner, and the
// window's twips per pixel are a little above the design's 15. A twentieth of the way is more
// than any window frame makes.
void expectHandNearPointerOverNumeral(const ElementModel& e, int k, QPoint p) {
    const DialPoint pointer = dialPointOf(p);
    const NumeralTarget& t = e.numeralTargets[k];
    const DialPoint corner{static_cast<float>(t.left), static_cast<float>(t.top)};
    // Absorbs float rounding, and is the whole allowance on an axis where the pointer is level
    // with the corner.
    constexpr float kSlack = 0.01f;
    const DialPoint end = e.lnDopo.end;
    EXPECT_TRUE(e.lnDopo.visible) << "the green hand over a numeral";
    for (const auto& [at, from, to] :
         {std::tuple{end.x, corner.x, pointer.x}, std::tuple{end.y, corner.y, pointer.y}}) {
        // With the corner at 100 and the pointer at 140 the way is 40: an end of 139 is 1 short
        // and passes against 40 / 20 + 0.01, while 137 is 3 short and fails.
        const float shortBy = to - at;
        const float way = to - from;
        // The sign flips when the pointer lies before the corner, so that a negative value means
        // "past the pointer" both ways: from 100 to 60, an end of 59 gives shortBy 1, judged as
        // -1.
        EXPECT_GE(way >= 0 ? shortBy : -shortBy, -kSlack)
            << "the green hand ends past the pointer: " << describe(e);
        EXPECT_LE(std::abs(shortBy), std::abs(way) / 20 + kSlack)
            << "the green hand ends far from the pointer: " << describe(e);
    }
}

int visibleSuns(const ElementModel& e) {
    int shown = 0;
    for (const DialPicture& sun : e.Image1) {
        shown += sun.visible ? 1 : 0;
    }
    return shown;
}

}  // namespace

// In C++ % keeps the sign of a negative sum, hence the second addition: on twelve positions 1 and
// -3 give -2, then 10. The last % brings the other sums back into range, so 10 and 3 give 1, not
// 13.
int numeralAfter(int k, int steps) {
    return ((k + steps) % kPositions + kPositions) % kPositions;
}

int oneMore(int counter) {
    return counter == kHighest ? counter : counter + 1;
}

// The score may go below zero, down to -32768, where it stays.
int oneLess(int counter) {
    return counter == kLowest ? counter : counter - 1;
}

// Reads the question from what is shown, not from the rules' own fields. With no sun visible start
// stays 0, and with several the last one wins; the count of suns fails in both cases, but the
// returned start is still a valid index.
Question expectNewQuestion(const Board& before, const Board& after, int presses) {
    const ElementModel& e = after.e;
    Question q;
    int shown = 0;
    for (int k = 0; k < kPositions; ++k) {
        if (e.Image1[k].visible) {
            q.start = k;
            ++shown;
        }
        // Hidden suns must be ready too: a right answer leaves no visible sun that can be picked
        // up, and a new question has to undo that.
        EXPECT_TRUE(e.Image1[k].automaticDrag) << "sun " << k;
        EXPECT_EQ(e.Image1[k].dragIcon, DragIcon::Sun) << "sun " << k;
        EXPECT_FALSE(after.s.segnati[k]) << "numeral " << k << " marked on a fresh question";
    }
    EXPECT_EQ(shown, 1) << "a fresh question shows one sun: " << describe(e);
    EXPECT_NE(e.imgOrario.visible, e.imgAnti.visible) << "one direction picture";
    q.clockwise = e.imgOrario.visible;
    EXPECT_TRUE(e.lnLunga.visible);
    EXPECT_EQ(e.lnLunga.end, e.Label1[q.start].place()) << "the red hand points at the start";
    EXPECT_FALSE(e.lnDopo.visible);
    EXPECT_FALSE(e.imgHappy.visible || e.imgNo.visible) << "a face on a fresh question";
    int tentativi = before.s.tentativi;
    // Counted press by press so that the stop at the top applies: from 32766, three presses give
    // 32767, where a plain sum would give 32769.
    for (int i = 0; i < presses; ++i) {
        tentativi = oneMore(tentativi);
    }
    EXPECT_EQ(after.s.tentativi, tentativi) << "GIOCA counts one attempt a press";
    EXPECT_EQ(after.s.punti, before.s.punti) << "GIOCA changed the score";
    return q;
}

void expectNoQuestion(const Board& now) {
    const ElementModel& e = now.e;
    EXPECT_EQ(visibleSuns(e), 0) << "a sun with no question: " << describe(e);
    EXPECT_FALSE(e.lnLunga.visible);
    EXPECT_FALSE(e.lnDopo.visible);
    EXPECT_FALSE(e.imgHappy.visible || e.imgNo.visible) << "a face with no question";
    EXPECT_FALSE(e.imgOrario.visible || e.imgAnti.visible) << "a direction with no question";
}

// Two things are left unjudged because they vary while the question is open: the sad face, which a
// wrong answer brings up, and whether the start sun is visible, which a lift changes.
void expectOpenQuestion(const Question& q, const Board& now) {
    const ElementModel& e = now.e;
    EXPECT_TRUE(e.lnLunga.visible);
    EXPECT_EQ(e.lnLunga.end, e.Label1[q.start].place());
    EXPECT_EQ(e.imgOrario.visible, q.clockwise);
    EXPECT_EQ(e.imgAnti.visible, !q.clockwise);
    EXPECT_FALSE(e.imgHappy.visible) << "a happy face before the right answer";
    EXPECT_TRUE(e.Image1[q.start].automaticDrag) << "the start sun cannot be picked up";
    for (int k = 0; k < kPositions; ++k) {
        if (k != q.start) {
            EXPECT_FALSE(e.Image1[k].visible) << "sun " << k << ": " << describe(e);
        }
    }
}

// From start 2 asked clockwise the answer is 5, so target 5 is Right and target 11 is Wrong; asked
// the other way, 11 is Right.
Outcome outcomeOfDrop(Surface where, const Question& q) {
    switch (where.kind) {
        case Kind::NumeralTarget:
            return where.index == q.answer() ? Outcome::Right : Outcome::Wrong;
        case Kind::Button:
            return Outcome::OnButton;
        case Kind::Sun:
            return Outcome::Nothing;
        case Kind::Picture1:
        case Kind::Form1:
        case Kind::Panel:
        case Kind::Image2:
        case Kind::Image3:
            break;
    }
    return Outcome::PutBack;
}

// `numeral` matters for Right and Wrong alone. The braced lists fill MayChange in field order:
// start sun, other sun, faces, green hand, marked numeral.
void expectDrop(Outcome outcome, int numeral, const Question& q, const Board& before,
                const Board& after) {
    const ElementModel& e = after.e;
    switch (outcome) {
        case Outcome::Right:
            EXPECT_EQ(after.s.punti, oneMore(before.s.punti)) << "a right answer earns a point";
            EXPECT_TRUE(e.imgHappy.visible && !e.imgNo.visible) << "the happy face alone";
            EXPECT_TRUE(e.Image1[numeral].visible) << "the sun stays on the answer";
            EXPECT_TRUE(e.lnDopo.visible);
            EXPECT_EQ(e.lnDopo.end, e.Label1[numeral].place()) << "the green hand to the answer";
            // With no visible sun left to pick up, the same answer cannot be dropped again for a
            // second point.
            for (const DialPicture& sun : e.Image1) {
                EXPECT_FALSE(sun.visible && sun.automaticDrag) << "a sun to pick up after the "
                                                                  "right answer";
            }
            expectNothingElseChanged(before, after, q, {true, numeral, true, true, numeral},
                                     "a right answer");
            break;
        case Outcome::Wrong:
            EXPECT_EQ(after.s.punti, oneLess(before.s.punti)) << "a wrong numeral costs a point";
            EXPECT_TRUE(e.imgNo.visible && !e.imgHappy.visible) << "the sad face alone";
            EXPECT_TRUE(e.Image1[q.start].visible) << "the sun back on its start";
            EXPECT_FALSE(e.lnDopo.visible);
            // The numeral dropped on is marked, but its own sun is not exempt and must stay as it
            // was.
            expectNothingElseChanged(before, after, q, {true, -1, true, true, numeral},
                                     "a wrong answer");
            break;
        case Outcome::PutBack:
            EXPECT_TRUE(e.imgNo.visible && !e.imgHappy.visible) << "the sad face alone";
            EXPECT_TRUE(e.Image1[q.start].visible) << "the sun back on its start";
            EXPECT_FALSE(e.lnDopo.visible);
            expectNothingElseChanged(before, after, q, {true, -1, true, true, -1},
                                     "a drop off the numerals");
            break;
        case Outcome::OnButton:
            EXPECT_FALSE(e.lnDopo.visible) << "a drop on a button hides the green hand";
            // The start sun and the faces are not exempt, so a sun lifted by the drag must still
            // be lifted.
            expectNothingElseChanged(before, after, q, {false, -1, false, true, -1},
                                     "a drop on a button");
            break;
        case Outcome::Nothing:
            expectUnchanged(before, after, "a drop on a sun");
            break;
    }
    // Placed after the switch to cover every outcome. For a drop on a numeral the caption was
    // exempt above, so this is what ties it to the score.
    EXPECT_EQ(e.lblPunti.caption, std::to_string(after.s.punti));
}

void expectDragOver(Surface entered, Surface left, QPoint p, const Question& q, const Board& before,
                    const Board& after) {
    const ElementModel& e = after.e;
    const DialPicture& sun = e.Image1[q.start];
    auto expectLiftedOverTheDial = [&] {
        EXPECT_FALSE(sun.visible) << "the start sun over the bare dial";
        EXPECT_EQ(sun.dragIcon, DragIcon::Sun) << "the pointer over the bare dial";
        EXPECT_TRUE(e.lnDopo.visible);
        EXPECT_EQ(e.lnDopo.end, dialPointOf(p)) << "the green hand follows the pointer";
    };
    auto expectBackOverTheWindow = [&] {
        EXPECT_TRUE(sun.visible) << "the start sun with the pointer off the dial";
        EXPECT_EQ(sun.dragIcon, DragIcon::Cloud) << "the pointer off the dial";
        EXPECT_TRUE(e.imgNo.visible && !e.imgHappy.visible) << "the sad face off the dial";
        // The window point's numbers, read as a dial point.
        EXPECT_EQ(e.lnDopo.end, (DialPoint{static_cast<float>(p.x()), static_cast<float>(p.y())}));
        // The whole green hand is exempt below, so this line is what keeps a hidden hand hidden
        // while its end moves.
        EXPECT_EQ(e.lnDopo.visible, before.e.lnDopo.visible);
    };
    const bool fromWindow = left.kind == Kind::Form1;
    // A sun, a face, the panel or a button draws nothing of the move: what shows is what the
    // surface left drew with the pointer's last place.
    const bool entersDrawing = entered.kind == Kind::Picture1 ||
                               entered.kind == Kind::NumeralTarget || entered.kind == Kind::Form1;
    // Going from the dial to a button therefore checks the dial's drawing at p. From a button to
    // the panel neither surface draws, `may` keeps its defaults, and nothing may change.
    const Surface& drawn = entersDrawing ? entered : left;
    MayChange may;
    switch (drawn.kind) {
        case Kind::Picture1:
            expectLiftedOverTheDial();
            // The faces may change only when the pointer comes from the window, where the sad face
            // was showing.
            may = {true, -1, fromWindow, true, -1};
            break;
        case Kind::NumeralTarget:
            expectHandNearPointerOverNumeral(e, drawn.index, p);
            // From numeral to numeral the start sun must stay as it was. Coming from the dial or
            // the window it may change, as the surface left still takes the pointer's last place.
            may = {left.kind == Kind::Picture1 || fromWindow, -1, fromWindow, true, -1};
            break;
        case Kind::Form1:
            expectBackOverTheWindow();
            may = {true, -1, true, true, -1};
            break;
        case Kind::Sun:
        case Kind::Image2:
        case Kind::Image3:
        case Kind::Panel:
        case Kind::Button:
            break;
    }
    expectNothingElseChanged(before, after, q, may, "a move of the dragged sun");
}

// The faces are not exempt, so a sad face from an earlier wrong answer has to stay. The hand must
// meet the marker exactly, without the shortfall allowed to a pointer over a numeral.
void expectCarriedTo(int numeral, const Question& q, const Board& before, const Board& after) {
    const ElementModel& e = after.e;
    EXPECT_FALSE(e.Image1[q.start].visible) << "the start sun while carried";
    EXPECT_EQ(e.Image1[q.start].dragIcon, DragIcon::Sun);
    EXPECT_TRUE(e.lnDopo.visible);
    EXPECT_EQ(e.lnDopo.end, e.Label1[numeral].place())
        << "the green hand points at numeral " << numeral;
    expectNothingElseChanged(before, after, q, {true, -1, false, true, -1}, "an arrow key");
}

void expectAnsweredRight(const Board& answered, const Board& now) {
    EXPECT_TRUE(withoutLinkHover(now.e) == withoutLinkHover(answered.e))
        << "the board changed after the right answer:"
        << differences(withoutLinkHover(now.e), withoutLinkHover(answered.e));
    EXPECT_TRUE(now.s == answered.s) << "the game changed after the right answer";
}

void expectInvariants(const Board& now) {
    const ElementModel& e = now.e;
    EXPECT_FALSE(e.imgHappy.visible && e.imgNo.visible) << "both faces";
    EXPECT_FALSE(e.imgOrario.visible && e.imgAnti.visible) << "both directions";
    int draggable = 0;
    // A visible sun with automaticDrag off does not count, as a right answer leaves one on its
    // numeral.
    for (const DialPicture& sun : e.Image1) {
        draggable += sun.visible && sun.automaticDrag ? 1 : 0;
    }
    EXPECT_LE(draggable, 1) << "more than one sun can be picked up: " << describe(e);
    const ElementModel design;
    for (const Marker& marker : e.Label1) {
        EXPECT_FALSE(marker.visible) << "a marker shown";
    }
    EXPECT_EQ(e.Image2, design.Image2);
    EXPECT_EQ(e.Image3, design.Image3);
    EXPECT_EQ(e.lblTenta.caption, std::to_string(now.s.tentativi));
    EXPECT_EQ(e.lblPunti.caption, std::to_string(now.s.punti));
}

// Works on a copy, so the caller's board keeps its hover look; both sides of a comparison have to
// go through it.
ElementModel withoutLinkHover(ElementModel e) {
    e.lblSito.foreColor = kBlue;
    e.lblSito.bold = false;
    return e;
}

void expectUnchanged(const Board& before, const Board& after, const char* why) {
    EXPECT_TRUE(withoutLinkHover(after.e) == withoutLinkHover(before.e))
        << why << ':' << differences(withoutLinkHover(after.e), withoutLinkHover(before.e));
    EXPECT_TRUE(after.s == before.s)
        << why << "\nnow:    " << describe(after.s) << "\nbefore: " << describe(before.s);
}

}  // namespace quartigiro::monkey
