// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KeyboardCarry.h"

namespace quartigiro {

// Carries the sun by numeral index, handing the game each numeral's marker as a dial point. An
// empty at_ means that nothing is carried, and a drop or put-back clears it before calling the
// game.
bool KeyboardCarry::step(Game& game, int direction) {
    if (!at_) {
        const DialPicture& start = game.elementi().Image1[game.stato().partenza];
        if (!start.visible || !start.automaticDrag) {
            return false;
        }
        at_ = game.stato().partenza;
    }
    // The second modulo keeps the index from going negative: from 0, a step of -1 gives 11.
    at_ = ((*at_ + direction) % kPositions + kPositions) % kPositions;
    game.dragOverDial(game.elementi().Label1[*at_].place());
    return true;
}

Outcome KeyboardCarry::drop(Game& game) {
    if (!at_) {
        return Outcome::Nothing;
    }
    const int numeral = *at_;
    at_.reset();
    return game.rilascia(numeral);
}

Outcome KeyboardCarry::putBack(Game& game) {
    if (!at_) {
        return Outcome::Nothing;
    }
    at_.reset();
    return game.dropOffTarget();
}

}  // namespace quartigiro
