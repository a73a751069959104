#include "Sounds.h"

#include <QThread>

#include "SoundPlayer.h"

namespace quartigiro {

namespace {

// How long the end of the game waits for the sound thread to finish what it is doing. A sound
// server that hangs holds it for good: then it is left behind, and ends with the program.
constexpr int kEndWaitMs = 500;

}  // namespace

Sounds::Sounds(QObject* parent) : QObject(parent) {}

Sounds::~Sounds() {
    if (thread_ == nullptr) {
        return;
    }
    thread_->quit();
    if (!thread_->wait(kEndWaitMs)) {
        // Destroying a running thread would abort the program.
        thread_->setParent(nullptr);
        return;
    }
    delete thread_;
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
