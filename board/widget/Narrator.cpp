#include "Narrator.h"

#include "DialWidget.h"
#include "SpokenNotice.h"

namespace quartigiro {

Narrator::Narrator(DialWidget* dial)
    : QObject(dial), dial_(dial), notice_(new SpokenNotice(dial)) {}

void Narrator::say(const QString& sentence, bool aside) {
    if (sentence.isEmpty()) {
        return;
    }
    const bool changed = sentence != dial_->description();
    dial_->setLastSentence(sentence);
    if (aside) {
        notice_->say(sentence, changed && dial_->hasFocus());
    } else {
        notice_->hide();
    }
}

void Narrator::forget() {
    dial_->setLastSentence({});
    notice_->hide();
}

}  // namespace quartigiro
