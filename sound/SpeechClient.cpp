// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SpeechClient.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "ServiceThread.h"

namespace quartigiro {

namespace {

// The voice's volume on speech-dispatcher's scale, -100 to 100: espeak-ng's speech then peaks at
// -8 to -12 dBFS in each of the game's scripts, as the cues do, where at 0 it reaches full scale
// (measured on a private sound server: tests/sound).
constexpr int kVolume = -50;

// The voice whose connection is open, which the service's events go to. An event is handed on
// under the lock, and the voice is taken away under it before its connection closes: closing
// cancels libspeechd's thread, which must never be cancelled in the middle of handing one on.
std::mutex listenerMutex;
SpeechClient* listener = nullptr;

}  // namespace

SpeechClient::SpeechClient() : screenReader_(this) {
    connect(&screenReader_, &ScreenReaderWatch::changed, this, [this](bool runs) {
        if (runs) {
            hush();
        } else if (waiting_) {
            speak(*waiting_);
        }
        waiting_.reset();
    });
    thread_ = startServiceThread(this, QStringLiteral("voice"));
}

SpeechClient::~SpeechClient() {
    letGo();
}

bool SpeechClient::end() {
    // Deletes this on its own thread.
    return endThread(thread_, this);
}

void SpeechClient::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (on) {
        QMetaObject::invokeMethod(this, &SpeechClient::follow, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            this, [this, code = language_, found = found_] { tellVoice(code, found); },
            Qt::QueuedConnection);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        newest_.reset();
    }
    QMetaObject::invokeMethod(this, &SpeechClient::letGo, Qt::QueuedConnection);
}

void SpeechClient::say(const QString& sentence, std::uint64_t number) {
    if (!on_ || sentence.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, number] { tell(number, Speech::Ended); }, Qt::QueuedConnection);
        return;
    }
    const std::lock_guard lock(mutex_);
    // The language goes with the sentence: one said just before a change keeps its own.
    newest_ = Sentence{sentence, language_, number};
    if (called_) {
        return;
    }
    called_ = true;
    QMetaObject::invokeMethod(this, &SpeechClient::takeSentence, Qt::QueuedConnection);
}

void SpeechClient::followSpeech(SpeechHeard heard) {
    QMetaObject::invokeMethod(
        this, [this, heard = std::move(heard)] { heard_ = heard; }, Qt::QueuedConnection);
}

void SpeechClient::tell(std::uint64_t number, Speech speech) {
    if (heard_) {
        heard_(number, speech);
    }
}

void SpeechClient::setLanguage(const QString& code, Found found) {
    language_ = code;
    found_ = std::move(found);
    if (on_) {
        QMetaObject::invokeMethod(
            this, [this, code, found = found_] { tellVoice(code, found); }, Qt::QueuedConnection);
    }
}

void SpeechClient::follow() {
    // Following the screen reader costs a bus call: only a voice that may speak does it.
    screenReader_.start();
}

void SpeechClient::takeSentence() {
    std::optional<Sentence> sentence;
    {
        const std::lock_guard lock(mutex_);
        sentence.swap(newest_);
        called_ = false;
    }
    if (sentence) {
        sayUnlessReaderRuns(*sentence);
    }
}

void SpeechClient::sayUnlessReaderRuns(const Sentence& sentence) {
    if (!screenReader_.known()) {
        waiting_ = sentence;
    } else if (!screenReader_.screenReaderRuns()) {
        speak(sentence);
    } else {
        tell(sentence.number, Speech::Ended);
    }
}

bool SpeechClient::open() {
    if (tried_) {
        return connection_ != nullptr;
    }
    tried_ = true;
    char* error = nullptr;
    // Started on demand where the desktop does not run it, as speech-dispatcher's own clients do.
    connection_ = spd_open2("quartigiro", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (connection_ == nullptr) {
        // In the game's language: the application's catalogue is shared with this module.
        const QString why = error != nullptr ? QString::fromLocal8Bit(error).trimmed()
                                             : QStringLiteral("speech-dispatcher");
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "SpeechClient",
                                    "%1: nessun servizio di sintesi vocale (%2); la voce tace")
                                    .arg(QStringLiteral("quartigiro"), why)));
        std::free(error);
        return false;
    }
    // As loud as the game's cues, whose peaks are at -8 to -12 dBFS: at the service's full
    // volume, espeak-ng's speech reaches full scale, and a child's volume would suit either the
    // voice or the cues.
    spd_set_volume(connection_, kVolume);
    {
        const std::lock_guard lock(listenerMutex);
        listener = this;
    }
    connection_->callback_begin = &SpeechClient::heardFromService;
    connection_->callback_end = &SpeechClient::heardFromService;
    connection_->callback_cancel = &SpeechClient::heardFromService;
    for (const SPDNotification event : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
        spd_set_notification_on(connection_, event);
    }
    return true;
}

void SpeechClient::heardFromService(size_t message, size_t /*client*/, SPDNotificationType event) {
    const std::lock_guard lock(listenerMutex);
    if (listener != nullptr) {
        QMetaObject::invokeMethod(
            listener,
            [voice = listener, message, event] {
                voice->serviceSaid(static_cast<int>(message), event);
            },
            Qt::QueuedConnection);
    }
}

void SpeechClient::serviceSaid(int message, SPDNotificationType event) {
    if (message != saying_) {
        return;
    }
    if (event == SPD_EVENT_BEGIN) {
        tell(sayingNumber_, Speech::Began);
    } else {
        saying_ = -1;
        tell(sayingNumber_, Speech::Ended);
    }
}

// The voice found is taken at once, so that the first sentence goes straight to the service.
void SpeechClient::tellVoice(const QString& code, const Found& found) {
    if (!found || !open()) {
        return;
    }
    const QString voice = voiceFor(code);
    if (!voice.isEmpty() && voice != speaking_) {
        spd_set_language(connection_, voice.toUtf8().constData());
        speaking_ = voice;
    }
    found(code, !voice.isEmpty());
}

QString SpeechClient::voiceFor(const QString& names) {
    if (const auto known = voices_.find(names); known != voices_.end()) {
        return known->second;
    }
    const QStringList wanted = names.split(u' ', Qt::SkipEmptyParts);
    SPDVoice** voices = spd_list_synthesis_voices(connection_);
    // A service that lists no voices at all is not known to lack this one: its first name is
    // tried.
    QString found = voices == nullptr ? wanted.value(0) : QString();
    for (const QString& name : wanted) {
        // "fr-FR" is a voice listed as "fr-fr" or "fr_FR"; "fr" one listed as "fr" or "fr-be".
        const QString asked = name.toLower().replace(u'_', u'-');
        for (SPDVoice** voice = voices; voice != nullptr && *voice != nullptr && found.isEmpty();
             ++voice) {
            const QString language =
                QString::fromUtf8((*voice)->language).toLower().replace(u'_', u'-');
            if (language == asked || language.startsWith(asked + u'-')) {
                found = name;
            }
        }
    }
    if (voices != nullptr) {
        free_spd_voices(voices);
    }
    voices_[names] = found;
    return found;
}

void SpeechClient::speak(const Sentence& sentence) {
    // Never one language read with another's voice: without a voice of its own, silence.
    const QString voice = open() ? voiceFor(sentence.language) : QString();
    if (voice.isEmpty()) {
        tell(sentence.number, Speech::Ended);
        return;
    }
    if (voice != speaking_) {
        spd_set_language(connection_, voice.toUtf8().constData());
        speaking_ = voice;
    }
    spd_cancel(connection_);
    saying_ = spd_say(connection_, SPD_TEXT, sentence.text.toUtf8().constData());
    sayingNumber_ = sentence.number;
    if (saying_ < 0) {
        tell(sentence.number, Speech::Ended);
    }
}

void SpeechClient::hush() {
    if (waiting_) {
        tell(waiting_->number, Speech::Ended);
        waiting_.reset();
    }
    if (connection_ != nullptr) {
        spd_cancel(connection_);
    }
}

void SpeechClient::letGo() {
    hush();
    if (connection_ != nullptr) {
        {
            const std::lock_guard lock(listenerMutex);
            listener = nullptr;
        }
        spd_close(connection_);
        connection_ = nullptr;
    }
    // No event of the service comes after its connection is closed.
    if (saying_ >= 0) {
        saying_ = -1;
        tell(sayingNumber_, Speech::Ended);
    }
    // Switched on again, the voice may open the service again, and says so again if it cannot;
    // the service it finds may have other voices.
    tried_ = false;
    voices_.clear();
    speaking_.clear();
}

}  // namespace quartigiro
