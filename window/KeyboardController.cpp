#include "KeyboardController.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "DialWidget.h"

namespace quartigiro {

KeyboardController::KeyboardController(Game& game, DialWidget* dial,
                                       std::function<void()> modelChanged)
    : QObject(dial), game_(game), dial_(dial), modelChanged_(std::move(modelChanged)) {
    dial_->installEventFilter(this);
}

void KeyboardController::cancel() {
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
        // Switching to another window keeps the sun where it is; going to another control
        // puts it back.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            carry_.putBack(game_)) {
            changed();
        }
    }
    return false;
}

bool KeyboardController::handleKey(int key) {
    bool acted = false;
    switch (key) {
        case Qt::Key_Right:
            acted = carry_.step(game_, +1);
            break;
        case Qt::Key_Left:
            acted = carry_.step(game_, -1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            acted = carry_.drop(game_);
            break;
        case Qt::Key_Escape:
            acted = carry_.putBack(game_);
            break;
        default:
            return false;
    }
    if (acted) {
        changed();
    }
    // Arrows never move the focus away from the dial, even with nothing to carry.
    return key == Qt::Key_Left || key == Qt::Key_Right || acted;
}

void KeyboardController::changed() {
    dial_->setCarriedSun(carry_.position());
    modelChanged_();
}

}  // namespace quartigiro
