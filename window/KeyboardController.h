#pragma once

#include <QObject>
#include <functional>

#include "KeyboardCarry.h"

namespace quartigiro {

class DialWidget;

// Keyboard play on the focused dial: Left and Right carry the sun anticlockwise and clockwise
// from numeral to numeral, Enter or Space drops it on the numeral it is over, Escape puts it
// back. Leaving the dial with the focus puts a carried sun back too, so it is never lost.
class KeyboardController : public QObject {
    Q_OBJECT

public:
    // `modelChanged` runs after every change the keys make to the game.
    KeyboardController(Game& game, DialWidget* dial, std::function<void()> modelChanged);

    // Forgets a carried sun, as a new question or a new game does.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);
    void changed();

    Game& game_;
    DialWidget* dial_;
    std::function<void()> modelChanged_;
    KeyboardCarry carry_;
};

}  // namespace quartigiro
