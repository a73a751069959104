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
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        auto* effect = new QSoundEffect(device, this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/") + QLatin1String(fileOf(kCues[i]))));
        effects_[i] = effect;
    }
}

void SoundPlayer::play(Cue cue) {
    QSoundEffect* next = effects_[static_cast<std::size_t>(cue)];
    // One cue at a time: a new drop's sound replaces another cue still playing. The same cue
    // again is left to play(), which starts it over; stopping it first would have the stop,
    // which Qt finishes later, swallow the new start.
    for (QSoundEffect* effect : effects_) {
        if (effect != nullptr && effect != next && effect->isPlaying()) {
            effect->stop();
        }
    }
    if (next != nullptr) {
        next->play();
    }
}

}  // namespace quartigiro
