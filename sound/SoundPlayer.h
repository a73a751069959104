#pragma once

#include <QAudioDevice>
#include <QObject>
#include <array>
#include <memory>

#include "Cue.h"

class QSoundEffect;

namespace quartigiro {

// Plays the cues through the desktop's sound server. It lives on a thread of its own: opening
// the server and starting a stream are round trips to it, and a server that hangs must hang this
// thread, never the window's.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Finds the sound device and loads every cue, once. With no server or no device there is
    // nothing to play on, and every play() after it is silent; nothing is said of it.
    void open();
    // Stops what is playing and plays `cue` from its start.
    void play(Cue cue);

private:
    QSoundEffect* effectFor(Cue cue);

    QAudioDevice device_;
    std::array<QSoundEffect*, kCues.size()> effects_{};
    bool opened_ = false;
};

}  // namespace quartigiro
