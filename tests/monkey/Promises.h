// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

// What the game promises a player, each stated at its own level and checked on the board before
// and after an action: a drop a quarter turn the asked way earns one point, once; a wrong
// numeral costs one; a drop anywhere else puts the sun back; the counters never wrap; the
// board's invariants hold after every action. A sun carried with two clicks or taps follows the
// pointer as a dragged one does, and its put-down is a drop: the same promises hold for both. The
// monkey judges the game by these alone: it never works out the game's next board by a second
// implementation of the rules.

#include <QPoint>

#include "ElementModel.h"
#include "StatoGioco.h"
#include "Surface.h"

namespace quartigiro::monkey {

// The game as a player sees it at one moment.
struct Board {
    ElementModel e;
    StatoGioco s;
};

// `steps` numerals clockwise from position k (anticlockwise when negative), round the clock
// face: 12 follows 11.
int numeralAfter(int k, int steps);

// A question as GIOCA shows it: the one sun on the start numeral, and the direction picture.
struct Question {
    int start = 0;
    bool clockwise = false;

    // A quarter turn the asked way: three numerals on.
    int answer() const { return numeralAfter(start, clockwise ? 3 : -3); }
};

// The counters are 16-bit and never wrap: one more at the top, or one less at the bottom,
// leaves them where they are.
int oneMore(int counter);
int oneLess(int counter);

// After GIOCA, pressed `presses` times in a row: a fresh question, one more attempt for each
// press, the score as it was. Returns the question the board shows.
Question expectNewQuestion(const Board& before, const Board& after, int presses);

// After AGGIORNA, and before the first GIOCA: both counters at "0" and nothing on the dial.
void expectNoQuestion(const Board& now);

// While a question is open: its red hand and direction, its start sun ready to be picked up
// (or lifted by a drag), no other sun, no happy face.
void expectOpenQuestion(const Question& q, const Board& now);

// What a drop ends in, by what it lands on.
enum class Outcome {
    Right,     // the answer's numeral: one point, the happy face, the sun stays there
    Wrong,     // another numeral: one point less, the sad face, the sun back on its start
    PutBack,   // the dial, the window, a panel or a corner picture: the sun back, the sad face
    OnButton,  // a button: only the green hand hides
    Nothing,   // a sun
};
Outcome outcomeOfDrop(Surface where, const Question& q);

// A drop with `outcome` (on `numeral` for Right and Wrong), by the release that ends a drag or
// the click or tap that puts a following sun down, took the board from `before` to `after`. A drop
// on a numeral marks that numeral, and no other, as dropped on.
void expectDrop(Outcome outcome, int numeral, const Question& q, const Board& before,
                const Board& after);

// The carried sun, dragged or following the pointer with nothing held, moved to window point p,
// entering `entered` and leaving `left` (the same surface when it stayed on one): over the bare
// dial the start sun is lifted and the green hand follows the pointer; over a numeral the hand ends
// at the pointer or a little up and left of it; over the window background the sun is back, the
// pointer a cloud and the sad face shows; over anything else nothing changes, but the surface left
// takes the pointer's last place. A move never changes the state of the game.
void expectDragOver(Surface entered, Surface left, QPoint p, const Question& q, const Board& before,
                    const Board& after);

// An arrow key carried the sun to `numeral`, as the pointer over the bare dial at that
// numeral's marker would.
void expectCarriedTo(int numeral, const Question& q, const Board& before, const Board& after);

// After a right answer nothing but GIOCA and AGGIORNA changes the board.
void expectAnsweredRight(const Board& answered, const Board& now);

// What holds after every action, whatever it was: never both faces or both directions, at
// most one sun that can be picked up, the markers never shown, the corner pictures untouched,
// and the counters shown as the game counts them.
void expectInvariants(const Board& now);

// The board with the link's hover look taken out, which no action but the pointer's place
// decides.
ElementModel withoutLinkHover(ElementModel e);

// Nothing of the game changed.
void expectUnchanged(const Board& before, const Board& after, const char* why);

}  // namespace quartigiro::monkey
