#include "GameFeedback.h"

#include <QEvent>

#include "Form1.h"
#include "Settings.h"

namespace quartigiro {

GameFeedback::GameFeedback(Form1& window, Settings& settings) : QObject(&window), window_(window) {
    sounds_.setOn(settings.isOn(Choice::Sounds));
    voice_.setOn(settings.isOn(Choice::Voice));
    connect(&settings, &Settings::changed, this, [this](Choice choice, bool on) {
        if (choice == Choice::Sounds) {
            sounds_.setOn(on);
        } else if (choice == Choice::Voice) {
            voice_.setOn(on);
        }
    });
    connect(&window.narrator(), &Narrator::spoken, this, &GameFeedback::heard);
}

void GameFeedback::start() {
    sounds_.start();
    voice_.start();
}

void GameFeedback::startAfterFirstFrame() {
    window_.installEventFilter(this);
}

bool GameFeedback::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued: runs once this paint is on the screen.
        QMetaObject::invokeMethod(this, &GameFeedback::start, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void GameFeedback::heard(Narration what, const QString& sentence) {
    switch (what) {
        case Narration::Outcome:
            // Right or wrong as the window shows it: the happy face.
            sounds_.play(window_.game().elementi().imgHappy.visible ? Cue::Right : Cue::Wrong);
            break;
        case Narration::PutBack:
            sounds_.play(Cue::PutBack);
            break;
        case Narration::Question:
            break;
    }
    voice_.say(sentence);
}

}  // namespace quartigiro
