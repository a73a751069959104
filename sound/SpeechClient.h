#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <optional>

#include "ScreenReaderWatch.h"
#include "Worker.h"

// libspeechd names its connection by a typedef of an unnamed struct, which cannot be declared
// ahead.
#include <libspeechd.h>

class QThread;

namespace quartigiro {

// Says the game's sentences in Italian through the desktop's speech service, speech-dispatcher,
// and never over a screen reader. Every request to the service is a round trip, and a service
// stuck for good (as one waiting on a hung sound server can be) must stick a thread of the
// voice's own, never the caller's: the client lives on that thread, and the caller's calls only
// leave word for it. Sentences that come while the service is busy or stuck do not pile up: only
// the newest is said, as a new sentence would cut off the ones before.
class SpeechClient final : public QObject, public Worker {
    Q_OBJECT

public:
    // Starts the voice's thread; nothing is opened before the voice is on and has a sentence.
    SpeechClient();

    void setOn(bool on) override;
    void say(const QString& sentence) override;
    bool end() override;

private:
    ~SpeechClient() override;

    // On the voice's thread.
    void follow();
    void takeSentence();
    void sayUnlessReaderRuns(const QString& sentence);
    bool open();
    void speak(const QString& sentence);
    void hush();
    void letGo();

    // The caller's thread.
    QThread* thread_ = nullptr;
    bool on_ = false;

    // Both threads, under the mutex: the newest sentence not yet taken by the voice's thread,
    // and whether that thread has been called to take it.
    std::mutex mutex_;
    std::optional<QString> newest_;
    bool called_ = false;

    // The voice's thread.
    ScreenReaderWatch screenReader_;
    SPDConnection* connection_ = nullptr;
    bool tried_ = false;
    // The newest sentence, held until the bus has told whether a screen reader runs.
    QString waiting_;
};

}  // namespace quartigiro
