#include "Sounds.h"

#include <QThread>

#include "EndThread.h"

#include "SoundPlayer.h"

namespace quartigiro {

Sounds::Sounds(QObject* parent) : QObject(parent) {}

Sounds::~Sounds() {
    if (thread_ == nullptr) {
        return;
    }
    endThread(thread_);
}

void Sounds::start() {
    if (thread_ != nullptr) {
        return;
    }
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sounds"));
    player_ = new SoundPlayer;
    player_->moveToThread(thread_);
    connect(thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_->start();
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
