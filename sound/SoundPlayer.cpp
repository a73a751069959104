#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <atomic>

namespace quartigiro {

namespace {

// What Qt Multimedia says on the sound thread ("PulseAudioService: pa_context_connect() failed"
// where there is no server) is for Qt's developers: a game without sound plays on, silently.
std::atomic<QThread*> quietThread = nullptr;
QtMessageHandler othersHandler = nullptr;

void keepSoundThreadQuiet(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (QThread::currentThread() == quietThread) {
        return;
    }
    if (othersHandler != nullptr) {
        othersHandler(type, context, message);
    }
}

}  // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    if (quietThread == nullptr) {
        quietThread = QThread::currentThread();
        othersHandler = qInstallMessageHandler(keepSoundThreadQuiet);
    }
    device_ = QMediaDevices::defaultAudioOutput();
    if (device_.isNull()) {
        return;
    }
    // Loads every cue once: later effects of the same file find it decoded in Qt's cache.
    for (const Cue cue : kCues) {
        effectFor(cue);
    }
}

QSoundEffect* SoundPlayer::effectFor(Cue cue) {
    QSoundEffect*& effect = effects_[static_cast<std::size_t>(cue)];
    // Qt 6.4's QSoundEffect loses a play() that comes while the stream of the last one is idle
    // but not yet stopped, which a busy machine makes likely: each play gets an effect of its
    // own, and the last one goes.
    auto* fresh = new QSoundEffect(device_, this);
    // Made before the last one goes, so the decoded sound stays in the cache.
    fresh->setSource(QUrl(QStringLiteral("qrc:/sounds/") + QLatin1String(fileOf(cue))));
    delete effect;
    effect = fresh;
    return effect;
}

void SoundPlayer::play(Cue cue) {
    if (device_.isNull()) {
        return;
    }
    // One cue at a time: a new drop's sound replaces one still playing.
    for (QSoundEffect* effect : effects_) {
        if (effect != nullptr && effect->isPlaying()) {
            effect->stop();
        }
    }
    effectFor(cue)->play();
}

}  // namespace quartigiro
