#include "Sounds.h"

#include <QThread>

#include "ServiceThread.h"

#include "SoundPlayer.h"

namespace quartigiro {

Sounds::Sounds(QObject* parent) : QObject(parent) {}

Sounds::~Sounds() {
    if (thread_ == nullptr) {
        return;
    }
    endThread(thread_, player_);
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
