#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "Narrator.h"
#include "SoundAndVoice.h"

namespace quartigiro {

class Form1;
class Settings;

// What the player hears of the game besides a screen reader: a sound after each drop, and, if a
// grown-up switched it on, the game's own voice saying the sentences a screen reader hears. Both
// follow the settings as they change.
class GameFeedback : public QObject {
    Q_OBJECT

public:
    // Both must outlive this. `soundModules`: the folder of the sound and voice modules, empty
    // for the one beside the program (SoundAndVoice).
    GameFeedback(Form1& window, Settings& settings, QString soundModules);
    ~GameFeedback() override;

    // Starts the sounds and the voice that are on, now. Until then the game is silent.
    void start();
    // The same once the window has drawn its first frame: nothing of it belongs on the way there.
    void startAfterFirstFrame();
    // Ends the sound and speech threads; false if one is stuck for good (SoundAndVoice::end()).
    bool end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void heard(Narration what, const QString& sentence);

    Form1& window_;
    Settings& settings_;
    QString soundModules_;
    std::unique_ptr<SoundAndVoice> output_;
};

}  // namespace quartigiro
