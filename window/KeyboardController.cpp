// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KeyboardController.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "DialWidget.h"

namespace quartigiro {

KeyboardController::KeyboardController(GameHost& host, DialWidget* dial)
    : QObject(dial), host_(host), dial_(dial) {
    dial_->installEventFilter(this);
    // The dial shows where the carried sun is as it shows the rest of the game, before anything
    // is told of the move.
    connect(&host_, &GameHost::changed, this, [this] { dial_->setCarriedSun(carry_.position()); });
    connect(&host_, &GameHost::told, this, [this](Outcome outcome) {
        if (outcome == Outcome::Question || outcome == Outcome::NewGame) {
            forget();
        }
    });
}

// A new question or a new game forgets a carried sun without touching the game.
void KeyboardController::forget() {
    carry_.cancel();
    dial_->setCarriedSun(std::nullopt);
}

bool KeyboardController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != dial_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QKeyEvent*>(event)->key());
    }
    if (event->type() == QEvent::FocusOut) {
        // Another window taking the keys is the CarryGuard's to judge, with every other way the
        // window loses a carry, and no popup opens while a sun is carried.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            putSunBack();
        }
    }
    return false;
}

void KeyboardController::putSunBack() {
    // The dial also loses the focus as the window is taken down, after the game it plays.
    if (!isCarrying()) {
        return;
    }
    host_.play([this](Game& game) { return carry_.putBack(game); });
}

bool KeyboardController::handleKey(int key) {
    // An arrow is no outcome: the numeral reached is heard as the dial's new value.
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Left:
            host_.play(
                [this, key](Game& game) { carry_.step(game, key == Qt::Key_Right ? 1 : -1); });
            // Arrows never move the focus away from the dial, even with nothing to carry.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return host_.play([this](Game& game) { return carry_.drop(game); }) != Outcome::Nothing;
        case Qt::Key_Escape:
            return host_.play([this](Game& game) { return carry_.putBack(game); }) !=
                   Outcome::Nothing;
        default:
            return false;
    }
}

}  // namespace quartigiro
