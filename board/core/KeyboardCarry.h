// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "Game.h"

namespace quartigiro {

// The drag for a child who cannot hold a button down: the sun is carried from numeral to
// numeral with the arrow keys and dropped with a key. Each step acts as the mouse would with
// the pointer over the bare dial at the numeral's hand-end marker, and a drop is judged exactly
// as a mouse drop on that numeral.
class KeyboardCarry {
public:
    // One numeral clockwise (+1) or anticlockwise (-1). The first step picks up the start sun,
    // and only when it shows and can be dragged; returns whether the sun moved.
    bool step(Game& game, int direction);

    // Drops the sun on the numeral it is over: Right or Wrong, or Nothing where none was
    // carried.
    Outcome drop(Game& game);

    // Puts the sun back on its start numeral, as a drop on the bare dial: PutBack, or Nothing
    // where none was carried.
    Outcome putBack(Game& game);

    // Forgets the carried sun without touching the game, as when a new question starts.
    void cancel() { at_.reset(); }

    // The position the carried sun is over, if one is carried.
    std::optional<int> position() const { return at_; }

private:
    std::optional<int> at_;
};

}  // namespace quartigiro
