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

std::optional<int> startPosition(const ElementModel& model) {
    if (!model.lnLunga.visible) {
        return std::nullopt;
    }
    for (int k = 0; k < kPositions; ++k) {
        if (model.lnLunga.end == model.Label1[k].place()) {
            return k;
        }
    }
    return std::nullopt;
}

QString questionText(const ElementModel& model) {
    const std::optional<int> start = startPosition(model);
    if (!start || model.imgOrario.visible == model.imgAnti.visible) {
        return {};
    }
    const QString direction =
        model.imgOrario.visible ? QStringLiteral("orario") : QStringLiteral("antiorario");
    return QStringLiteral("Il sole è %1. Giralo di un quarto di giro in senso %2.")
        .arg(onNumeral(*start), direction);
}

QString outcomeText(const ElementModel& model) {
    if (model.imgHappy.visible == model.imgNo.visible) {
        return {};
    }
    const QString score = QString::fromStdString(model.lblPunti.caption);
    return model.imgHappy.visible ? QStringLiteral("Giusto! Punteggio %1.").arg(score)
                                  : QStringLiteral("Sbagliato. Punteggio %1.").arg(score);
}

QString putBackText(const ElementModel& model) {
    const std::optional<int> start = startPosition(model);
    if (!start || !model.Image1[*start].visible) {
        return {};
    }
    return QStringLiteral("Il sole è tornato %1.").arg(onNumeral(*start));
}

}  // namespace quartigiro
