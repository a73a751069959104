// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SpokenText.h"

#include "Translation.h"

namespace quartigiro {

namespace {

// "sul 5", but "sull'1", "sull'8", "sull'11": uno, otto and undici begin with a vowel. Other
// languages say both alike, or as their own grammar asks.
QString onNumeral(int position) {
    const int numeral = numeralAt(position);
    const bool vowel = numeral == 1 || numeral == 8 || numeral == 11;
    return (vowel ? translated("SpokenText", "sull'%1") : translated("SpokenText", "sul %1"))
        .arg(numeral);
}

}  // namespace

QString sentenceFor(Outcome outcome, const Game& game) {
    const StatoGioco& stato = game.stato();
    const QString score = QString::number(stato.punti);
    switch (outcome) {
        case Outcome::Question:
            // Each direction has its whole sentence, so a translation can order the words freely;
            // any senso other than 1 reads as antiorario.
            return (stato.senso == 1
                        ? translated("SpokenText",
                                     "Il sole è %1. Giralo di un quarto di giro in senso orario.")
                        : translated("SpokenText",
                                     "Il sole è %1. Giralo di un quarto di giro in senso "
                                     "antiorario."))
                .arg(onNumeral(stato.partenza));
        case Outcome::Right:
            return translated("SpokenText", "Giusto! Punteggio %1.").arg(score);
        case Outcome::Wrong:
            return translated("SpokenText", "Sbagliato. Punteggio %1.").arg(score);
        case Outcome::PutBack:
            return translated("SpokenText", "Il sole è tornato %1.").arg(onNumeral(stato.partenza));
        case Outcome::Nothing:
        case Outcome::NewGame:
            break;
    }
    // An empty sentence is one Narrator::say ignores, leaving the dial's description as it was.
    return {};
}

}  // namespace quartigiro
