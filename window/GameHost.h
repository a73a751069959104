// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

#include "Game.h"

namespace quartigiro {

// Holds the game for the window and tells the window what happened to it. Whatever the window,
// the mouse or the keys do to the game goes through play(), so that every change is heard: the
// views redraw what it touched (changed()), and what an operation came to is told once to
// whoever tells the player (told()), after the views have caught up with it.
class GameHost : public QObject {
    Q_OBJECT

public:
    // The random source must outlive the host.
    explicit GameHost(RandomSource& random, QObject* parent = nullptr)
        : QObject(parent), game_(random) {}

    const Game& game() const { return game_; }

    // Runs `operation` on the game, which changes it only through its own operations, then
    // announces the change and, if the operation returns one, its outcome, which it returns.
    template <typename Operation>
    auto play(Operation&& operation) {
        using Result = std::invoke_result_t<Operation, Game&>;
        if constexpr (std::is_void_v<Result>) {
            std::forward<Operation>(operation)(game_);
            emit changed();
        } else {
            static_assert(std::is_same_v<Result, Outcome>, "an operation returns an Outcome");
            const Outcome outcome = std::forward<Operation>(operation)(game_);
            emit changed();
            if (outcome != Outcome::Nothing) {
                emit told(outcome);
            }
            return outcome;
        }
    }

signals:
    void changed();
    void told(quartigiro::Outcome outcome);

private:
    Game game_;
};

}  // namespace quartigiro
