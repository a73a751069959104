// The sound module: Qt Multimedia, the PulseAudio client and speech-dispatcher's, loaded by the
// program after its first frame, so that none of their libraries is loaded on the way there.

#include "SoundAndVoice.h"
#include "Sounds.h"
#include "Voice.h"

namespace quartigiro {

namespace {

class ServerSoundAndVoice final : public SoundAndVoice {
public:
    ServerSoundAndVoice(bool soundsOn, bool voiceOn) {
        sounds_.setOn(soundsOn);
        voice_.setOn(voiceOn);
        sounds_.start();
        voice_.start();
    }

    void setSoundsOn(bool on) override { sounds_.setOn(on); }
    void setVoiceOn(bool on) override { voice_.setOn(on); }
    void play(Cue cue) override { sounds_.play(cue); }
    void say(const QString& sentence) override { voice_.say(sentence); }
    bool end() override {
        // Both, even when the first is stuck.
        const bool voiceEnded = voice_.end();
        const bool soundsEnded = sounds_.end();
        return voiceEnded && soundsEnded;
    }

private:
    Sounds sounds_;
    Voice voice_;
};

}  // namespace

}  // namespace quartigiro

extern "C" Q_DECL_EXPORT quartigiro::SoundAndVoice* quartigiro_start_sound_and_voice(bool soundsOn,
                                                                                     bool voiceOn) {
    return new quartigiro::ServerSoundAndVoice(soundsOn, voiceOn);
}
