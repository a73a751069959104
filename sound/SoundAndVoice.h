// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "Cue.h"
#include "Speech.h"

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
    // Whether the speech service has a voice for the language `code`: told on the voice's own
    // thread, each time the voice is switched on and for each language followed while it is on.
    using VoiceFound = std::function<void(const QString& code, bool has)>;

    // `modules`: the folder the modules lie in; empty for the one installed beside the program
    // (SOUND_MODULES_FROM_PROGRAM, the same in the build tree). Needs the QCoreApplication.
    // Starts what is on. The voice speaks the language in use (Translation), and tells `heard`
    // how far each sentence got.
    SoundAndVoice(QString modules, bool soundsOn, bool voiceOn, VoiceFound found,
                  SpeechHeard heard = {});
    // The same with workers already made, which it then owns: a test's stand-ins.
    SoundAndVoice(Worker* sounds, Worker* voice, bool soundsOn, bool voiceOn, VoiceFound found,
                  SpeechHeard heard);
    ~SoundAndVoice();
    SoundAndVoice(const SoundAndVoice&) = delete;
    SoundAndVoice& operator=(const SoundAndVoice&) = delete;

    void setSoundsOn(bool on);
    void setVoiceOn(bool on);
    // Plays `cue` if the sounds are on, cutting off the one playing.
    void play(Cue cue);
    // Says `sentence` if the voice is on, cutting off the one being said. Returns the number
    // `heard` is told of it under, or 0 where no voice will say it (the voice off, or its module
    // missing): nothing is told of it then.
    std::uint64_t say(const QString& sentence);
    // The language in use changed: the voice speaks it from the next say() on, only with a voice
    // of it.
    void followLanguage();
    // Ends the workers, waiting a little for each; nothing is heard after it. False when one is
    // stuck in a call to a hung server and goes on running: the process must then end without
    // destroying Qt's and the libraries' globals, which that thread may still be using.
    bool end();

private:
    // Each side's worker knows whether it is on; this knows whether it is loaded.
    struct Side {
        const char* module;  // its file in the folder of modules
        const char* silent;  // the line on stderr when the module cannot be loaded, to translate
        bool unavailable = false;
        Worker* worker = nullptr;
        bool on = false;
    };

    void set(Side& side, bool on);
    void tellTheLanguage(Worker& worker) const;
    Worker* load(const Side& side) const;
    void started(Side& side);

    QString modules_;
    VoiceFound found_;
    SpeechHeard heard_;
    std::uint64_t sentences_ = 0;
    Side sounds_{"quartigiro-sound.so",
                 QT_TRANSLATE_NOOP("SoundAndVoice", "%1: niente suoni (%2)")};
    Side voice_{"quartigiro-voice.so", QT_TRANSLATE_NOOP("SoundAndVoice", "%1: niente voce (%2)")};
    bool ended_ = false;
};

}  // namespace quartigiro
