#pragma once

#include <QString>
#include <optional>

#include "ElementModel.h"

namespace quartigiro {

// The sentences a screen reader speaks for the dial: Italian, short, in a young child's words.
// Each one only reads what the element model shows now (the red hand, the direction picture, the
// faces, the score); none of them judges an answer itself.

// The position the red hand points at, while a question is open.
std::optional<int> startPosition(const ElementModel& model);

// After GIOCA: "Il sole è sul 5. Giralo di un quarto di giro in senso orario." Empty while no
// question is open.
QString questionText(const ElementModel& model);

// After a drop on a numeral: "Giusto! Punteggio 1." or "Sbagliato. Punteggio 0.", from the face
// shown and the score. Empty when no face shows.
QString outcomeText(const ElementModel& model);

// After Escape or a drop off the numerals: "Il sole è tornato sul 5." Empty unless the sun shows
// on its start numeral again.
QString putBackText(const ElementModel& model);

}  // namespace quartigiro
