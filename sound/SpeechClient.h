#pragma once

#include <QObject>
#include <QString>

#include "ScreenReaderWatch.h"

// libspeechd names its connection by a typedef of an unnamed struct, which cannot be declared
// ahead.
#include <libspeechd.h>

namespace quartigiro {

// Speaks to the desktop's speech service, speech-dispatcher. It lives on a thread of its own:
// every request is a round trip to the service, and a service stuck for good (as one waiting on
// a hung sound server can be) must stick this thread, never the window's.
class SpeechClient : public QObject {
    Q_OBJECT

public:
    SpeechClient();
    ~SpeechClient() override;
    SpeechClient(const SpeechClient&) = delete;
    SpeechClient& operator=(const SpeechClient&) = delete;

    // Starts following whether a screen reader runs: the game's voice never talks over it.
    void start();
    // Cuts off what is being said and says `sentence` in Italian, unless a screen reader runs;
    // until the bus has told whether one runs, the newest sentence waits. The first sentence
    // said opens the connection; with no service it says one line on stderr, and every later
    // call is silent.
    void say(const QString& sentence);
    // Cuts off what is being said.
    void hush();

private:
    bool open();
    void speak(const QString& sentence);

    ScreenReaderWatch screenReader_;

    SPDConnection* connection_ = nullptr;
    bool tried_ = false;
    QString waiting_;
};

}  // namespace quartigiro
