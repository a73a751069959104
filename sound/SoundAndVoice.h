#pragma once

#include <QString>

#include "Cue.h"

namespace quartigiro {

// What the window asks of the game's sounds and its own voice. Made by the sound module, which the
// program loads only once its window is on the screen (startSoundAndVoice()); every call returns
// at once, whatever the sound server and the speech service do.
class SoundAndVoice {
public:
    SoundAndVoice() = default;
    virtual ~SoundAndVoice() = default;
    SoundAndVoice(const SoundAndVoice&) = delete;
    SoundAndVoice& operator=(const SoundAndVoice&) = delete;

    virtual void setSoundsOn(bool on) = 0;
    virtual void setVoiceOn(bool on) = 0;
    // Plays `cue` if the sounds are on, cutting off the one playing.
    virtual void play(Cue cue) = 0;
    // Says `sentence` if the voice is on, cutting off the one being said.
    virtual void say(const QString& sentence) = 0;
    // Ends the sound and speech threads, waiting a little for each. False when one of them is
    // stuck in a call to a hung server and goes on running: the process must then end without
    // destroying Qt's and the libraries' globals, which that thread may still be using.
    virtual bool end() = 0;
};

// The one function the sound module exports, by this unmangled name: starts the sound and speech
// threads and returns what plays and speaks through them. The caller owns it and deletes it on the
// thread that made it.
using StartSoundAndVoice = SoundAndVoice* (*)(bool soundsOn, bool voiceOn);
inline constexpr char kStartSoundAndVoiceSymbol[] = "quartigiro_start_sound_and_voice";

}  // namespace quartigiro
