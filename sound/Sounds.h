#pragma once

#include <QObject>

#include "Cue.h"

class QThread;

namespace quartigiro {

class SoundPlayer;

// The window's side of the game's sounds: it hands each cue to the player on the sound thread
// and never waits for it, so a sound server that is slow, missing or stuck is never felt.
class Sounds : public QObject {
    Q_OBJECT

public:
    explicit Sounds(QObject* parent = nullptr);
    ~Sounds() override;

    // Starts the sound thread and has it open the sound server. Call it once the window is on
    // the screen: nothing of it belongs on the way to the first frame.
    void start();
    // Ends the sound thread, waiting a little; false if it is stuck and goes on running (see
    // endThread()). Nothing plays after it.
    bool end();
    // Plays `cue` if sounds are on and started; returns at once.
    void play(Cue cue);
    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

private:
    QThread* thread_ = nullptr;
    SoundPlayer* player_ = nullptr;
    bool on_ = true;
};

}  // namespace quartigiro
