#include "KeyboardController.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "DialWidget.h"

namespace quartigiro {

KeyboardController::KeyboardController(GameHost& host, DialWidget* dial)
    : QObject(dial), host_(host), dial_(dial) {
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
    if (carry([](KeyboardCarry& c, Game& game) { return c.putBack(game); })) {
        emit putBack();
    }
}

bool KeyboardController::handleKey(int key) {
    bool acted = false;
    // An arrow reports nothing: the numeral reached is heard as the dial's new value.
    switch (key) {
        case Qt::Key_Right:
            acted = carry([](KeyboardCarry& c, Game& game) { return c.step(game, +1); });
            break;
        case Qt::Key_Left:
            acted = carry([](KeyboardCarry& c, Game& game) { return c.step(game, -1); });
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            acted = carry([](KeyboardCarry& c, Game& game) { return c.drop(game); });
            if (acted) {
                emit droppedOnNumeral();
            }
            break;
        case Qt::Key_Escape:
            acted = isCarrying();
            putSunBack();
            break;
        default:
            return false;
    }
    // Arrows never move the focus away from the dial, even with nothing to carry.
    return key == Qt::Key_Left || key == Qt::Key_Right || acted;
}

template <typename Move>
bool KeyboardController::carry(Move move) {
    bool acted = false;
    host_.play([&](Game& game) { acted = move(carry_, game); });
    dial_->setCarriedSun(carry_.position());
    return acted;
}

}  // namespace quartigiro
