#include "SpeechClient.h"

#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "ServiceThread.h"

namespace quartigiro {

SpeechClient::SpeechClient() : screenReader_(this) {
    connect(&screenReader_, &ScreenReaderWatch::changed, this, [this](bool runs) {
        if (runs) {
            hush();
        } else if (!waiting_.isEmpty()) {
            speak(waiting_);
        }
        waiting_.clear();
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
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        newest_.reset();
    }
    QMetaObject::invokeMethod(this, &SpeechClient::letGo, Qt::QueuedConnection);
}

void SpeechClient::say(const QString& sentence) {
    if (!on_ || sentence.isEmpty()) {
        return;
    }
    const std::lock_guard lock(mutex_);
    newest_ = sentence;
    if (called_) {
        return;
    }
    called_ = true;
    QMetaObject::invokeMethod(this, &SpeechClient::takeSentence, Qt::QueuedConnection);
}

void SpeechClient::follow() {
    // Following the screen reader costs a bus call: only a voice that may speak does it.
    screenReader_.start();
}

void SpeechClient::takeSentence() {
    std::optional<QString> sentence;
    {
        const std::lock_guard lock(mutex_);
        sentence.swap(newest_);
        called_ = false;
    }
    if (sentence) {
        sayUnlessReaderRuns(*sentence);
    }
}

void SpeechClient::sayUnlessReaderRuns(const QString& sentence) {
    if (!screenReader_.known()) {
        waiting_ = sentence;
    } else if (!screenReader_.screenReaderRuns()) {
        speak(sentence);
    }
}

bool SpeechClient::open() {
    if (tried_) {
        return connection_ != nullptr;
    }
    tried_ = true;
    char* error = nullptr;
    // Started on demand where the desktop does not run it, as speech-dispatcher's own clients do.
    connection_ = spd_open2("quartigiro", "voice", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection_ == nullptr) {
        std::fprintf(stderr, "quartigiro: no speech service (%s); the voice is silent\n",
                     error != nullptr ? error : "speech-dispatcher cannot be reached");
        std::free(error);
        return false;
    }
    spd_set_language(connection_, "it");
    return true;
}

void SpeechClient::speak(const QString& sentence) {
    if (!open()) {
        return;
    }
    spd_cancel(connection_);
    spd_say(connection_, SPD_TEXT, sentence.toUtf8().constData());
}

void SpeechClient::hush() {
    waiting_.clear();
    if (connection_ != nullptr) {
        spd_cancel(connection_);
    }
}

void SpeechClient::letGo() {
    hush();
    if (connection_ != nullptr) {
        spd_close(connection_);
        connection_ = nullptr;
    }
    // Switched on again, the voice may open the service again, and says so again if it cannot.
    tried_ = false;
}

}  // namespace quartigiro
