#include "SpeechClient.h"

#include <cstdio>
#include <cstdlib>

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
}

void SpeechClient::start() {
    screenReader_.start();
}

SpeechClient::~SpeechClient() {
    if (connection_ != nullptr) {
        spd_close(connection_);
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

void SpeechClient::say(const QString& sentence) {
    if (!screenReader_.known()) {
        waiting_ = sentence;
    } else if (!screenReader_.screenReaderRuns()) {
        speak(sentence);
    }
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

}  // namespace quartigiro
