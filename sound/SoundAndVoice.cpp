// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SoundAndVoice.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>
#include <utility>

#include "Language.h"
#include "Translation.h"
#include "Worker.h"

namespace quartigiro {

SoundAndVoice::SoundAndVoice(QString modules, bool soundsOn, bool voiceOn, VoiceFound found,
                             SpeechHeard heard)
    : modules_(modules.isEmpty() ? QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/" SOUND_MODULES_FROM_PROGRAM)
                                 : std::move(modules)),
      found_(std::move(found)),
      heard_(std::move(heard)) {
    set(sounds_, soundsOn);
    set(voice_, voiceOn);
}

SoundAndVoice::SoundAndVoice(Worker* sounds, Worker* voice, bool soundsOn, bool voiceOn,
                             VoiceFound found, SpeechHeard heard)
    : found_(std::move(found)), heard_(std::move(heard)) {
    for (auto [side, worker] : {std::pair{&sounds_, sounds}, std::pair{&voice_, voice}}) {
        side->worker = worker;
        side->unavailable = worker == nullptr;
        if (worker != nullptr) {
            started(*side);
        }
    }
    set(sounds_, soundsOn);
    set(voice_, voiceOn);
}

SoundAndVoice::~SoundAndVoice() {
    end();
}

void SoundAndVoice::setSoundsOn(bool on) {
    set(sounds_, on);
}

void SoundAndVoice::setVoiceOn(bool on) {
    set(voice_, on);
}

void SoundAndVoice::set(Side& side, bool on) {
    if (ended_) {
        return;
    }
    if (on && side.worker == nullptr && !side.unavailable) {
        side.worker = load(side);
        side.unavailable = side.worker == nullptr;
        if (side.worker != nullptr) {
            started(side);
        }
    }
    side.on = on && side.worker != nullptr;
    if (side.worker != nullptr) {
        side.worker->setOn(on);
    }
}

// A worker that has just been made learns what it tells to whom, before it is first on.
void SoundAndVoice::started(Side& side) {
    tellTheLanguage(*side.worker);
    if (heard_) {
        side.worker->followSpeech(heard_);
    }
}

Worker* SoundAndVoice::load(const Side& side) const {
    QLibrary module(modules_ + QLatin1Char('/') + QLatin1String(side.module));
    // A worker's thread stuck in a hung server must find its code there until the end.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto start = reinterpret_cast<StartWorker>(module.resolve(kStartWorkerSymbol));
    if (start == nullptr) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("SoundAndVoice", side.silent)
                                    .arg(QStringLiteral("quartigiro"), module.errorString())));
        return nullptr;
    }
    return start();
}

// A worker that is off does nothing with what it is given.
void SoundAndVoice::play(Cue cue) {
    if (sounds_.worker != nullptr) {
        sounds_.worker->play(cue);
    }
}

std::uint64_t SoundAndVoice::say(const QString& sentence) {
    if (!voice_.on) {
        return 0;
    }
    voice_.worker->say(sentence, ++sentences_);
    return sentences_;
}

void SoundAndVoice::followLanguage() {
    if (voice_.worker != nullptr) {
        tellTheLanguage(*voice_.worker);
    }
}

// The worker is told the speech service's names of the language in use; `found_` hears of the
// game's own code.
void SoundAndVoice::tellTheLanguage(Worker& worker) const {
    const QString code = Translation::code();
    const Language* language = shippedLanguage(code);
    const QString names = language != nullptr ? QString::fromLatin1(language->voices) : code;
    VoiceFound found;
    if (found_) {
        found = [code, found = found_](const QString& /*names*/, bool has) { found(code, has); };
    }
    worker.setLanguage(names, std::move(found));
}

bool SoundAndVoice::end() {
    ended_ = true;
    bool ended = true;
    // Both, even when the first is stuck.
    for (Side* side : {&voice_, &sounds_}) {
        side->on = false;
        if (side->worker != nullptr) {
            ended = std::exchange(side->worker, nullptr)->end() && ended;
        }
    }
    return ended;
}

}  // namespace quartigiro
