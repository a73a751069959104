// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Narrator.h"

#include <QAccessible>
#include <QVariant>
#include <optional>

#include "DialWidget.h"
#include "SpokenNotice.h"

namespace quartigiro {

Narrator::Narrator(DialWidget* dial) : QObject(dial), dial_(dial), notice_(new SpokenNotice(dial)) {
    connect(dial_, &DialWidget::sunMoved, this, &Narrator::tellValue);
}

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
