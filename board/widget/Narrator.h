#pragma once

#include <QObject>
#include <QString>

#include "ElementModel.h"

namespace quartigiro {

class DialWidget;

// What a sentence the narrator says is about, for a listener that answers each kind its own way
// (a sound for an outcome, another for a put-back).
enum class Narration { Question, Outcome, PutBack };
class SpokenNotice;

// The one place that turns what just happened in the game into what the player hears. Told what
// happened (a question, the end of a drop, a put-back, a new game), it reads the sentence from
// the element model (SpokenText), makes it the dial's accessible description and, where no
// screen reader would read that out, has it said aside (SpokenNotice decides how). Every sentence
// said is sent out as spoken(), for a voice to say it too. The numeral a carried sun reaches is
// heard as the dial's value, which it tells a screen reader of as it changes; it is no sentence.
class Narrator : public QObject {
    Q_OBJECT

public:
    // The model must outlive the narrator, which lives as long as the dial it speaks for.
    Narrator(const ElementModel& model, DialWidget* dial);

    // The sentence last said; empty before the first question and after a new game.
    const QString& sentence() const { return sentence_; }

    // GIOCA: where the sun starts and which way to turn it, heard as the dial takes the focus.
    void question();
    // A drop on a numeral: right or wrong, and the score.
    void outcome();
    // Escape, a drop off the numerals, or the focus leaving a carried sun: the sun is on its
    // start again. Nothing is said when it is not (a drop that left it hidden).
    void putBack();
    // AGGIORNA: back to the dial's own description, its keys.
    void newGame();

signals:
    // A sentence the player should hear now, even the same one twice.
    void spoken(quartigiro::Narration what, const QString& sentence);

private:
    void say(Narration what, const QString& sentence, bool aside);
    void tellValue();

    const ElementModel& model_;
    DialWidget* dial_;
    SpokenNotice* notice_;
    QString sentence_;
};

}  // namespace quartigiro
