#pragma once

#include <QObject>
#include <utility>

#include "Game.h"

namespace quartigiro {

// Holds the game for the window and tells the window when it changed. Whatever the window,
// the mouse or the keys do to the game goes through play(), so that every change is heard and
// the views redraw what it touched.
class GameHost : public QObject {
    Q_OBJECT

public:
    // The random source must outlive the host.
    explicit GameHost(RandomSource& random, QObject* parent = nullptr)
        : QObject(parent), game_(random) {}

    const Game& game() const { return game_; }

    // Runs `operation` on the game, which changes it only through its own operations, then
    // announces the change.
    template <typename Operation>
    void play(Operation&& operation) {
        std::forward<Operation>(operation)(game_);
        emit changed();
    }

signals:
    void changed();

private:
    Game game_;
};

}  // namespace quartigiro
