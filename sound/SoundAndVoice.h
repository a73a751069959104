// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

#include "Cue.h"

namespace quartigiro {

class Worker;

// What the player hears besides a screen reader: the game's sounds and its own voice, each
// switched on and off as the grown-ups choose. Each is played by a worker in a module of its own,
// the sounds by quartigiro-sound.so (PulseAudio's client), the voice by quartigiro-voice.so
// (speech-dispatcher's), loaded the first time it is on: what is off loads no library and opens
// no connection. Every call returns at once, whatever the sound server and the speech service
// do. Where a module cannot be loaded its side is silent, said in one line on stderr.
class SoundAndVoice {
public:
    // `modules`: the folder the modules lie in; empty for the one installed beside the program
    // (SOUND_MODULES_FROM_PROGRAM, the same in the build tree). Needs the QCoreApplication.
    // Starts what is on.
    SoundAndVoice(QString modules, bool soundsOn, bool voiceOn);
    ~SoundAndVoice();
    SoundAndVoice(const SoundAndVoice&) = delete;
    SoundAndVoice& operator=(const SoundAndVoice&) = delete;

    void setSoundsOn(bool on);
    void setVoiceOn(bool on);
    // Plays `cue` if the sounds are on, cutting off the one playing.
    void play(Cue cue);
    // Says `sentence` if the voice is on, cutting off the one being said.
    void say(const QString& sentence);
    // The language of the sentences from the next say() on (Language.h's code): the voice speaks
    // only with a voice of it. Whether the speech service has one is told to `found`, on the
    // voice's own thread, each time the voice is switched on and for each language set while on.
    void setLanguage(const QString& code, std::function<void(const QString& code, bool has)> found);
    // Ends the workers, waiting a little for each; nothing is heard after it. False when one is
    // stuck in a call to a hung server and goes on running: the process must then end without
    // destroying Qt's and the libraries' globals, which that thread may still be using.
    bool end();

private:
    struct Side {
        const char* module;  // its file in the folder of modules
        const char* silent;  // the line on stderr when the module cannot be loaded, to translate
        bool on = false;
        bool unavailable = false;
        Worker* worker = nullptr;
    };

    void set(Side& side, bool on);
    Worker* load(const Side& side) const;

    QString modules_;
    QString language_ = QStringLiteral("it");
    std::function<void(const QString&, bool)> found_;
    Side sounds_{"quartigiro-sound.so", QT_TRANSLATE_NOOP("SoundAndVoice", "%1: niente suoni (%2)"),
                 false, false, nullptr};
    Side voice_{"quartigiro-voice.so", QT_TRANSLATE_NOOP("SoundAndVoice", "%1: niente voce (%2)"),
                false, false, nullptr};
    bool ended_ = false;
};

}  // namespace quartigiro
