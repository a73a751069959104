// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "Game.h"

namespace quartigiro {

// The sentences a screen reader and the game's own voice say about the dial, in the language in
// use: short, in a young child's words, each made from the game's state as it is right after
// `outcome`: the
// question after GIOCA ("Il sole è sul 5. Giralo di un quarto di giro in senso orario."), right
// or wrong with the score after a drop on a numeral ("Giusto! Punteggio 1.", "Sbagliato.
// Punteggio 0."), where the sun is after a put-back ("Il sole è tornato sul 5."). Empty for an
// outcome that has nothing to say (Nothing, NewGame). What a move came to is the game's own
// judgement; nothing here judges it again.
QString sentenceFor(Outcome outcome, const Game& game);

}  // namespace quartigiro
