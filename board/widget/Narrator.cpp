#include "Narrator.h"

#include <QAccessible>
#include <QVariant>
#include <optional>

#include "DialWidget.h"
#include "SpokenNotice.h"
#include "SpokenText.h"

namespace quartigiro {

Narrator::Narrator(const ElementModel& model, DialWidget* dial)
    : QObject(dial), model_(model), dial_(dial), notice_(new SpokenNotice(dial)) {
    connect(dial_, &DialWidget::sunMoved, this, &Narrator::tellValue);
}

// The question changes the description of the dial as it takes the focus, which every bridge
// reads out: it is not said aside.
void Narrator::question() {
    say(Narration::Question, questionText(model_), false);
}

// An outcome or a put-back changes nothing focused that every bridge reads out, so it is said
// aside too.
void Narrator::outcome() {
    say(Narration::Outcome, outcomeText(model_), true);
}

void Narrator::putBack() {
    say(Narration::PutBack, putBackText(model_), true);
}

void Narrator::newGame() {
    if (!sentence_.isEmpty()) {
        sentence_.clear();
        QAccessibleEvent event(dial_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    notice_->hide();
}

// A sentence that has nothing to say leaves the last one in place.
void Narrator::say(Narration what, const QString& sentence, bool aside) {
    if (sentence.isEmpty()) {
        return;
    }
    const bool changed = sentence != sentence_;
    if (changed) {
        sentence_ = sentence;
        QAccessibleEvent event(dial_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (aside) {
        notice_->say(sentence, changed && dial_->hasFocus());
    } else {
        notice_->hide();
    }
    emit spoken(what, sentence);
}

void Narrator::tellValue() {
    // Unfocused, the value is read out with the rest of the dial as it takes the focus; an event
    // now would have it said a second time right after.
    if (!dial_->hasFocus()) {
        return;
    }
    const std::optional<int> position = dial_->sunPosition();
    QAccessibleValueChangeEvent event(dial_,
                                      position ? QVariant(numeralAt(*position)) : QVariant());
    QAccessible::updateAccessibility(&event);
}

}  // namespace quartigiro
