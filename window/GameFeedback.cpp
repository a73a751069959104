/*
 * Passes narrated sentences on to the voice, with a cue before outcomes and put-backs, through one
 * output object that is null until start() creates it. Settings changes and sentences arrive by
 * signals connected in the constructor, and both are dropped while it is null.
 * startAfterFirstFrame() delays start() by watching the window for a paint.
 */
#include "GameFeedback.h"

#include <QEvent>
#include <utility>

#include "Form1.h"
#include "Settings.h"

namespace quartigiro {

GameFeedback::GameFeedback(Form1& window, Settings& settings, QString soundModules)
    : QObject(&window),
      window_(window),
      settings_(settings),
      soundModules_(std::move(soundModules)) {
    // A change made before start() need not be kept, as start() reads both settings when it
    // creates the output.
    connect(&settings, &Settings::changed, this, [this](Choice choice, bool on) {
        if (output_ == nullptr) {
            return;
        }
        if (choice == Choice::Sounds) {
            output_->setSoundsOn(on);
        } else if (choice == Choice::Voice) {
            output_->setVoiceOn(on);
        }
    });
    connect(&window.narrator(), &Narrator::spoken, this, &GameFeedback::heard);
}

GameFeedback::~GameFeedback() = default;

void GameFeedback::start() {
    if (output_ == nullptr) {
        output_ = std::make_unique<SoundAndVoice>(soundModules_, settings_.isOn(Choice::Sounds),
                                                  settings_.isOn(Choice::Voice));
    }
}

// True as well when nothing was started.
bool GameFeedback::end() {
    return output_ == nullptr || output_->end();
}

void GameFeedback::startAfterFirstFrame() {
    window_.installEventFilter(this);
}

bool GameFeedback::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        // With the filter gone, later paints cannot queue start() again; this one still goes on to
        // the window.
        window_.removeEventFilter(this);
        // Queued: runs once this paint is on the screen.
        QMetaObject::invokeMethod(this, &GameFeedback::start, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void GameFeedback::heard(Narration what, const QString& sentence) {
    if (output_ == nullptr) {
        return;
    }
    switch (what) {
        case Narration::Outcome:
            // Right or wrong as the window shows it: the happy face.
            output_->play(window_.game().elementi().imgHappy.visible ? Cue::Right : Cue::Wrong);
            break;
        case Narration::PutBack:
            output_->play(Cue::PutBack);
            break;
        // No cue here, but the sentence is still said below.
        case Narration::Question:
            break;
    }
    output_->say(sentence);
}

}  // namespace quartigiro
