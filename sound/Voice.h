#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace quartigiro {

class SpeechClient;

// The window's side of the game's own voice: it hands each sentence to the speech client on the
// speech thread and never waits for it. Sentences that come while the service is busy or stuck
// do not pile up: only the newest is said, as a new sentence would cut off the ones before.
class Voice : public QObject {
    Q_OBJECT

public:
    explicit Voice(QObject* parent = nullptr);
    ~Voice() override;

    // Starts the speech thread; nothing is opened before the voice is first switched on.
    void start();
    // Ends the speech thread, waiting a little; false if it is stuck and goes on running (see
    // endThread()). Nothing is said after it.
    bool end();
    // Says `sentence` if the voice is on and started, cutting off the one being said.
    void say(const QString& sentence);
    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    struct Mailbox;

    QThread* thread_ = nullptr;
    SpeechClient* client_ = nullptr;
    std::shared_ptr<Mailbox> mailbox_;
    bool on_ = false;
};

}  // namespace quartigiro
