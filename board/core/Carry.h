// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include "Game.h"
#include "Surface.h"

namespace quartigiro {

// The sun in the player's hand: the one owner of a carried sun, whatever carries it, and the way
// every move of it reaches the game. Whatever translates a player's input (the mouse, a finger,
// the keys) calls one of these operations and does nothing to the game itself; whatever shows or
// tells a carry (the pointer, the dial, a screen reader, the guard that keeps a carry in hand)
// asks this object.
//
// A sun is picked up from its start, where the question put it, and only while it shows and can
// be dragged; one sun is carried at a time, in one way. Two ways that step it (the keys and a
// switch's scan) may take a stepped sun over from each other, where it is; a pointer never
// takes over a stepped sun, nor a step one the pointer carries. Carried by a pointer, it is over a
// surface of the window, and each surface stands for one operation of the game, handed the pointer
// in the surface's own units: the bare dial in dial pixels, a numeral target in twips from its
// corner, the window background in window pixels; over a sun, a corner picture, a panel or a button
// nothing changes. Stepped from numeral to numeral, it is over a numeral, and each step acts as
// the pointer would over the bare dial at that numeral's hand-end marker.
//
// A carry ends in one of two ways. A drop is judged by where the sun is: on a numeral it is the
// rules' answer; on the bare dial, the background, a corner picture or a panel the sun goes back to
// its start with the sad face and the score untouched; on a button only the green hand hides; on a
// sun nothing happens. A put-back (Escape, or whatever takes the carry from the window) is the same
// operation of the game as a drop on the bare dial. A new question or a new game lets go of a
// carried sun with neither. Every operation returns what the game said it came to.
class Carry {
public:
    enum class Way : std::uint8_t {
        // The left button or a finger, held down from the pick-up to the drop.
        Held,
        // For a hand that cannot hold a button down: a click or a tap picks the sun up, the sun
        // then follows the pointer with nothing held exactly as during a drag, and the next click
        // or tap puts it down with the outcome a drop there has.
        TwoClicks,
        // Stepped from numeral to numeral by the arrow keys, dropped with a key.
        Keys,
        // Stepped from numeral to numeral by a switch's scan, one numeral a step, and dropped by
        // a press of the switch (Scan).
        Scan,
    };

    // The game must outlive the carry.
    explicit Carry(Game& game) : game_(game) {}

    const Game& game() const { return game_; }

    // GIOCA and AGGIORNA: a new question, a new game. A carried sun is let go of.
    Outcome gioca(float fattore);
    Outcome azzera();

    // The left button went down, or a finger touched, at p over `surface`, to carry the sun `way`
    // (Held or TwoClicks). Picks up a sun that can be dragged; puts down one that follows the
    // pointer, with its drop's outcome. A press while the sun is still held by the button that
    // picked it up means that button's release never reached the window: the sun is put back
    // first (PutBack), and the press may pick it up again.
    Outcome press(Way way, Surface surface, WindowPoint p);
    // The pointer is now at p, over `surface`. A surface being left gets a last DragOver at p
    // before the new one gets its first.
    Outcome moveTo(Surface surface, WindowPoint p);
    // The button came up, or the finger lifted, at p over `surface`: held, the drop there; with two
    // clicks, the end of the click that picked the sun up, which from now on follows the pointer.
    Outcome release(Surface surface, WindowPoint p);

    // One numeral clockwise (+1) or anticlockwise (-1), carried `way` (Keys or Scan). The first
    // step picks up the start sun; a step of the other stepping way takes the sun over where it
    // is.
    Outcome step(int direction, Way way = Way::Keys);
    // Drops a stepped sun on the numeral it is over.
    Outcome drop();

    // Puts a carried sun back on its start, as every desktop cancels a drag on Escape: the same
    // operation of the game as a drop on the bare dial, the sad face included, without a last
    // DragOver. PutBack, or Nothing where no sun was carried.
    Outcome putBack();

    // Whether a question is open whose sun is on its start and can be picked up: the question is
    // still to be answered.
    bool startSunCanBePickedUp() const;

    bool isCarrying() const { return carried_.has_value(); }
    std::optional<Way> way() const;
    // Carried by a pointer and still held by the button or the finger that picked it up.
    bool heldByButton() const;
    // Follows the pointer with nothing held: picked up with two clicks, the picking click over.
    bool followsWithoutButton() const;
    // What the pointer shows: the carried sun's drag icon while a pointer carries it.
    std::optional<DragIcon> pointer() const;
    // The numeral a stepped sun is over, which has no pointer to show it.
    std::optional<int> steppedTo() const;
    // The position the sun is on: a stepped sun's numeral, else where the game has it.
    std::optional<int> sunPosition() const;

private:
    struct Carried {
        Way way;
        int sun;       // the sun picked up: the question's start
        Surface over;  // carried by a pointer: the surface it last entered
        int numeral;   // stepped: the numeral it is over
        bool following = false;
    };

    static bool byPointer(Way way) { return way == Way::Held || way == Way::TwoClicks; }
    void dragOver(Surface surface, WindowPoint p);
    Outcome dropOn(Surface surface, WindowPoint p);

    Game& game_;
    std::optional<Carried> carried_;
};

}  // namespace quartigiro
