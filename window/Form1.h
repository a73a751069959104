#pragma once

#include <QWidget>

#include "Game.h"

namespace quartigiro {

// The game's one window.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The client area as designed, in logical pixels.
    static constexpr QSize kClientSize{544, 481};

    // The random source must outlive the window.
    explicit Form1(RandomSource& random, QWidget* parent = nullptr);

    const Game& game() const { return game_; }

private:
    Game game_;
};

}  // namespace quartigiro
