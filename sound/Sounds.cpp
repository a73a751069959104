/*
 * Keeps the player and its thread as a pair, both set or both null, and reaches the player only by
 * calls queued to it, so open() runs before the first cue.
 */
#include "Sounds.h"

#include <QThread>
#include <utility>

#include "ServiceThread.h"

#include "SoundPlayer.h"

namespace quartigiro {

Sounds::Sounds(QObject* parent) : QObject(parent) {}

Sounds::~Sounds() {
    end();
}

bool Sounds::end() {
    if (thread_ == nullptr) {
        return true;
    }
    // Both are cleared before the wait, so play() finds no player afterwards.
    QThread* const thread = std::exchange(thread_, nullptr);
    return endThread(thread, std::exchange(player_, nullptr));
}

void Sounds::start() {
    if (thread_ != nullptr) {
        return;
    }
    player_ = new SoundPlayer;
    thread_ = startServiceThread(player_, QStringLiteral("sounds"));
    QMetaObject::invokeMethod(player_, &SoundPlayer::open, Qt::QueuedConnection);
}

void Sounds::play(Cue cue) {
    if (!on_ || player_ == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        player_, [player = player_, cue] { player->play(cue); }, Qt::QueuedConnection);
}

}  // namespace quartigiro
