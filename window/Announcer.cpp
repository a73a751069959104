// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include "DialWidget.h"
#include "Narrator.h"
#include "SpokenText.h"
#include "Translation.h"

namespace quartigiro {

Announcer::Announcer(GameHost& host, DialWidget& dial)
    : QObject(&host),
      game_(host.game()),
      narrator_(new Narrator(&dial)),
      language_(Translation::code()) {
    connect(&host, &GameHost::told, this, &Announcer::tell);
}

Announcer::~Announcer() = default;

void Announcer::startSounds(const QString& soundModules) {
    if (output_ == nullptr) {
        output_ = std::make_unique<SoundAndVoice>(soundModules, false, false);
        setLanguage(language_);
        output_->setSoundsOn(soundsOn_);
        output_->setVoiceOn(voiceOn_);
    }
}

void Announcer::setLanguage(const QString& code) {
    language_ = code;
    if (output_ == nullptr) {
        return;
    }
    // Told on the voice's thread; heard here only while it is still the language in use.
    output_->setLanguage(code, [this](const QString& asked, bool has) {
        QMetaObject::invokeMethod(
            this,
            [this, asked, has] {
                if (asked == language_) {
                    emit voiceFound(has);
                }
            },
            Qt::QueuedConnection);
    });
}

void Announcer::setSoundsOn(bool on) {
    soundsOn_ = on;
    if (output_ != nullptr) {
        output_->setSoundsOn(on);
    }
}

void Announcer::setVoiceOn(bool on) {
    voiceOn_ = on;
    if (output_ != nullptr) {
        output_->setVoiceOn(on);
    }
}

bool Announcer::end() {
    return output_ == nullptr || output_->end();
}

void Announcer::tell(Outcome outcome) {
    const QString sentence = sentenceFor(outcome, game_);
    switch (outcome) {
        case Outcome::Nothing:
            return;
        case Outcome::NewGame:
            narrator_->forget();
            return;
        case Outcome::Question:
            // Heard as the dial takes the focus with it as its description.
            narrator_->say(sentence, false);
            break;
        case Outcome::Right:
        case Outcome::Wrong:
        case Outcome::PutBack:
            narrator_->say(sentence, true);
            if (output_ != nullptr) {
                output_->play(outcome == Outcome::Right   ? Cue::Right
                              : outcome == Outcome::Wrong ? Cue::Wrong
                                                          : Cue::PutBack);
            }
            break;
    }
    if (output_ != nullptr) {
        output_->say(sentence);
    }
    emit told(outcome, sentence);
}

}  // namespace quartigiro
