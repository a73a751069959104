// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "ElementModel.h"
#include "Outcome.h"
#include "RandomSource.h"
#include "StatoGioco.h"

namespace quartigiro {

// The target of a question: a quarter turn from partenza, clockwise when senso is 1 and
// anticlockwise otherwise. Always in 0..11 for partenza in 0..11.
constexpr int bersaglio(int senso, int partenza) {
    if (senso == 1) {
        return (partenza + 3) % 12;
    }
    return partenza - 3 < 0 ? partenza + 9 : partenza - 3;
}

// The rules of the game and the only writer of its state: every change to `stato` and
// `elementi` is one of the operations below, each the whole effect of one thing the player or
// the window did. An operation that can end a move returns what it came to (Outcome), the one
// judgement of it. It never calls the toolkit; the view draws `elementi()`.
//
// Invariants kept by every operation: never both faces shown, never both direction pictures,
// at most one visible sun with automatic drag on, and a question earns at most one point.
class Game {
public:
    // The source must outlive the game.
    explicit Game(RandomSource& random);

    // The window has just been built: the suns and the hand-end markers hide, the help box shows
    // `helpText`, and the link shows `webAddress`, which is also what a click on it opens.
    void load(std::string helpText, std::string webAddress);

    // The GIOCA button: clears the board, draws and shows a new question, counts the attempt.
    // `fattore` is the window's outer width in twips over its client width in pixels, measured
    // now, since the window may have been resized since the last question.
    Outcome gioca(float fattore);
    // The AGGIORNA button: a new game, counters at "0", nothing on the dial.
    Outcome azzera();
    // The sun was dropped on the numeral of position n: Right or Wrong. n must be in 0..11;
    // anything else is ignored (Nothing).
    Outcome rilascia(int n);

    // The dragged sun is over the bare dial at `p`: the start sun hides, the pointer is a sun,
    // and the green hand points at `p`.
    void dragOverDial(DialPoint p);
    // The dragged sun is over the numeral of position k, `offset` twips from the numeral's
    // top-left corner. fattore is a little above 15 twips per pixel, so the green hand's end
    // falls slightly up and left of the pointer, more so far from the corner.
    void dragOverNumeral(int k, TwipsPoint offset);
    // The dragged sun is over the bare window background at `p`: the start sun shows again, the
    // pointer turns into a cloud and the sad face shows. The green hand's end goes to `p`'s
    // numbers read as dial pixels (10 px right of and below the pointer), and its visibility
    // does not change.
    void dragOverBackground(WindowPoint p);
    // The sun was dropped anywhere but a numeral, a button or a sun: it goes back to its start
    // numeral and the sad face shows, with the score untouched (PutBack).
    Outcome dropOffTarget();
    // The sun was dropped on a button: only the green hand hides. The sun is back on its start
    // only where the drag crossed the window's background (PutBack); otherwise it stays out of
    // sight until the next question (Nothing).
    Outcome dropOnButton();
    // The sun was dropped on a sun, which can only be the start sun it was picked up from:
    // nothing changes, and the sun is on its start (PutBack).
    Outcome dropOnSun();

    // The pointer moved over the link: red and bold.
    void pointerOverLink();
    // The pointer moved over the bare window background: the link is blue and plain again.
    void pointerOverBackground();

    // Whether a question is open: from GIOCA to AGGIORNA, answered or not, the red hand points
    // at its start.
    bool questionOpen() const { return elementi_.lnLunga.visible; }
    // The position the sun is on, as the game has it (a sun being carried is the carry's to
    // say): the right answer's numeral once it was found, else the question's start; none while
    // no question is open.
    std::optional<int> sunPosition() const;

    const StatoGioco& stato() const { return stato_; }
    const ElementModel& elementi() const { return elementi_; }

private:
    void aggiorna();
    void estrai();
    Outcome risposta();
    // Right after the sun is back on its start, else nothing.
    Outcome sunBackOnStart() const;
    DialPicture& startSun() { return elementi_.Image1[stato_.partenza]; }

    RandomSource& random_;
    StatoGioco stato_;
    ElementModel elementi_;
};

}  // namespace quartigiro
