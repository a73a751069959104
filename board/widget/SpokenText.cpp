#include "SpokenText.h"

namespace quartigiro {

namespace {

// "sul 5", but "sull'1", "sull'8", "sull'11": uno, otto and undici begin with a vowel.
QString onNumeral(int position) {
    const int numeral = numeralAt(position);
    const bool vowel = numeral == 1 || numeral == 8 || numeral == 11;
    const QString article = vowel ? QStringLiteral("ull'") : QStringLiteral("ul ");
    return QStringLiteral("s") + article + QString::number(numeral);
}

}  // namespace

QString sentenceFor(Outcome outcome, const Game& game) {
    const StatoGioco& stato = game.stato();
    const QString score = QString::number(stato.punti);
    switch (outcome) {
        case Outcome::Question:
            return QStringLiteral("Il sole è %1. Giralo di un quarto di giro in senso %2.")
                .arg(onNumeral(stato.partenza),
                     stato.senso == 1 ? QStringLiteral("orario") : QStringLiteral("antiorario"));
        case Outcome::Right:
            return QStringLiteral("Giusto! Punteggio %1.").arg(score);
        case Outcome::Wrong:
            return QStringLiteral("Sbagliato. Punteggio %1.").arg(score);
        case Outcome::PutBack:
            return QStringLiteral("Il sole è tornato %1.").arg(onNumeral(stato.partenza));
        case Outcome::Nothing:
        case Outcome::NewGame:
            break;
    }
    return {};
}

}  // namespace quartigiro
