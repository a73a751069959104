// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include <QtGlobal>

#include "DialWidget.h"
#include "Notification.h"
#include "Translation.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#endif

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

Cue cueFor(Outcome outcome) {
    return outcome == Outcome::Right   ? Cue::Right
           : outcome == Outcome::Wrong ? Cue::Wrong
                                       : Cue::PutBack;
}

}  // namespace

Announcer::Announcer(const Game& game, DialWidget& dial, QObject* parent)
    : QObject(parent), game_(game), dial_(dial) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    notification_ = new Notification(&dial_);
#endif
}

Announcer::~Announcer() = default;

// Made from the game's state as it is right after `outcome`: what a move came to is the game's own
// judgement, and nothing here judges it again.
QString Announcer::sentenceFor(Outcome outcome) const {
    const StatoGioco& stato = game_.stato();
    const QString score = QString::number(stato.punti);
    switch (outcome) {
        case Outcome::Question:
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
    return {};
}

void Announcer::tell(Outcome outcome) {
    if (outcome == Outcome::Nothing) {
        return;
    }
    const QString sentence = sentenceFor(outcome);
    const bool heardAsDescription = sentence != dial_.description() && dial_.hasFocus();
    described_ = outcome;
    dial_.setLastSentence(sentence);
    switch (outcome) {
        case Outcome::Nothing:
        case Outcome::NewGame:
            // Nothing to say: the dial's description is its keys again.
            sayNothingAside();
            return;
        case Outcome::Question:
            // Heard as the dial takes the focus with it as its description.
            sayNothingAside();
            break;
        case Outcome::Right:
        case Outcome::Wrong:
        case Outcome::PutBack:
            sayAside(sentence, heardAsDescription);
            if (output_ != nullptr) {
                output_->play(cueFor(outcome));
            }
            break;
    }
    say(sentence, false);
    emit told(outcome, sentence);
}

void Announcer::tellReached(const QString& item, bool heardAsValue) {
    if (!heardAsValue) {
        sayAside(item, false);
    }
    say(item, true);
    emit reachedTold(item);
}

void Announcer::say(const QString& sentence, bool item) {
    const std::uint64_t number = output_ != nullptr ? output_->say(sentence) : 0;
    newest_ = {number, item, number != 0 ? Voice::Waiting : Voice::Silent};
}

// On the main thread, in the order the voice told it.
void Announcer::heard(std::uint64_t sentence, Speech speech) {
    if (sentence != newest_.number || newest_.voice == Voice::Silent) {
        return;
    }
    newest_.voice = speech == Speech::Began ? Voice::Speaking : Voice::Silent;
    emit voiceMoved();
}

void Announcer::sayAside(const QString& sentence, bool heardAsDescription) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!heardAsDescription) {
        QAccessibleAnnouncementEvent event(&dial_, sentence);
        QAccessible::updateAccessibility(&event);
    }
#else
    Q_UNUSED(heardAsDescription);
    notification_->appear(sentence);
#endif
}

void Announcer::sayNothingAside() {
    if (notification_ != nullptr) {
        notification_->hide();
    }
}

void Announcer::followLanguage() {
    dial_.setLastSentence(sentenceFor(described_));
    if (output_ != nullptr) {
        output_->followLanguage();
    }
}

void Announcer::startSounds(const QString& soundModules, bool soundsOn, bool voiceOn) {
    if (output_ == nullptr) {
        output_ = std::make_unique<SoundAndVoice>(soundModules, soundsOn, voiceOn, foundHere(),
                                                  heardHere());
    }
}

void Announcer::startSounds(Worker* sounds, Worker* voice, bool soundsOn, bool voiceOn) {
    if (output_ == nullptr) {
        output_ = std::make_unique<SoundAndVoice>(sounds, voice, soundsOn, voiceOn, foundHere(),
                                                  heardHere());
    }
}

// Told on the voice's thread; heard here only while it is still the language in use.
SoundAndVoice::VoiceFound Announcer::foundHere() {
    return [this](const QString& asked, bool has) {
        QMetaObject::invokeMethod(
            this,
            [this, asked, has] {
                if (asked == Translation::code()) {
                    emit voiceFound(has);
                }
            },
            Qt::QueuedConnection);
    };
}

// Told on the voice's thread; followed here, where the scan that waits for the voice runs.
SpeechHeard Announcer::heardHere() {
    return [this](std::uint64_t sentence, Speech speech) {
        QMetaObject::invokeMethod(
            this, [this, sentence, speech] { heard(sentence, speech); }, Qt::QueuedConnection);
    };
}

void Announcer::setSoundsOn(bool on) {
    if (output_ != nullptr) {
        output_->setSoundsOn(on);
    }
}

void Announcer::setVoiceOn(bool on) {
    if (output_ != nullptr) {
        output_->setVoiceOn(on);
    }
    if (!on && newest_.voice != Voice::Silent) {
        newest_.voice = Voice::Silent;
        emit voiceMoved();
    }
}

bool Announcer::end() {
    // With no sounds started there is no thread to wait for.
    return output_ == nullptr || output_->end();
}

}  // namespace quartigiro
