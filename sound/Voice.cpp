/*
 * Passes sentences to the speech thread through a mailbox that holds one. say() overwrites what is
 * there and queues a call only if none is pending; that call empties the mailbox on the other
 * thread. Of two sentences said before it runs, only the second is handed on.
 */
#include "Voice.h"

#include <QThread>
#include <mutex>
#include <optional>
#include <utility>

#include "ServiceThread.h"
#include "SpeechClient.h"

namespace quartigiro {

// The newest sentence not yet taken by the speech thread.
struct Voice::Mailbox {
    std::mutex mutex;
    std::optional<QString> sentence;
    bool called = false;  // the speech thread has been called to take it
};

Voice::Voice(QObject* parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>()) {}

Voice::~Voice() {
    end();
}

bool Voice::end() {
    if (thread_ == nullptr) {
        return true;
    }
    QThread* const thread = std::exchange(thread_, nullptr);
    return endThread(thread, std::exchange(client_, nullptr));
}

void Voice::start() {
    if (thread_ != nullptr) {
        return;
    }
    client_ = new SpeechClient;
    thread_ = startServiceThread(client_, QStringLiteral("voice"));
    // Switched on before start(), the voice had no client to tell, so it is told here.
    if (on_) {
        QMetaObject::invokeMethod(client_, &SpeechClient::start, Qt::QueuedConnection);
    }
}

void Voice::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (client_ == nullptr) {
        return;
    }
    if (on) {
        // Following the screen reader costs a bus call: only a voice that may speak does it.
        QMetaObject::invokeMethod(client_, &SpeechClient::start, Qt::QueuedConnection);
    } else {
        {
            // `called` stays set: the call already queued still comes, and finds nothing to say.
            const std::lock_guard lock(mailbox_->mutex);
            mailbox_->sentence.reset();
        }
        QMetaObject::invokeMethod(client_, &SpeechClient::hush, Qt::QueuedConnection);
    }
}

void Voice::say(const QString& sentence) {
    if (!on_ || client_ == nullptr || sentence.isEmpty()) {
        return;
    }
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->sentence = sentence;
    if (mailbox_->called) {
        return;
    }
    mailbox_->called = true;
    // The call shares ownership of the mailbox, which thus outlives this object if the thread is
    // stuck.
    QMetaObject::invokeMethod(
        client_,
        [client = client_, mailbox = mailbox_] {
            // Taken under the lock but said after it, so a slow service never blocks the caller's
            // say().
            std::optional<QString> next;
            {
                const std::lock_guard taking(mailbox->mutex);
                next.swap(mailbox->sentence);
                mailbox->called = false;
            }
            if (next) {
                client->say(*next);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace quartigiro
