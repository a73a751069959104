#pragma once

#include "ElementModel.h"
#include "RandomSource.h"
#include "StatoGioco.h"

namespace quartigiro {

// The rules of the game: the three entry operations a player's actions end in, acting on the
// game state and the element model. It never calls the toolkit; the view draws `elementi`.
//
// Invariants kept by every operation: never both faces shown, never both direction pictures,
// at most one visible sun with automatic drag on, and a question earns at most one point.
class Game {
public:
    // The source must outlive the game.
    explicit Game(RandomSource& random);

    // The GIOCA button: clears the board, draws and shows a new question, counts the attempt.
    void gioca();
    // The AGGIORNA button: a new game, counters at "0", nothing on the dial.
    void azzera();
    // The sun was dropped on the numeral of position n. n must be in 0..11; anything else is
    // ignored.
    void rilascia(int n);

    StatoGioco stato;
    ElementModel elementi;

private:
    void aggiorna();
    void estrai();
    void risposta();

    RandomSource& random_;
};

}  // namespace quartigiro
