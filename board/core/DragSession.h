// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "Game.h"
#include "Surface.h"

namespace quartigiro {

// One drag of a sun, from the press of the left button to its release. It remembers only the
// dragged sun and the surface under the pointer; everything else lives in the element model.
//
// Each surface stands for one operation of the game, which it is handed in the surface's own
// units: the bare dial in dial pixels, a numeral target in twips from its corner, the window
// background in window pixels. Over a sun, a corner picture, a panel or a button nothing
// changes. A drop on a numeral hands it to the rules; a drop on the dial, the background, a
// corner picture or a panel puts the sun back and shows the sad face without touching the
// score; a drop on a button only hides the green hand; a drop on a sun does nothing. Every way a
// drag ends is one of the operations below, so the window never acts on the game for it; each
// returns what the game said the drop came to.
//
// A sun is carried in one of two ways. Dragged, it is picked up by the press and put down by the
// release. With two clicks, for a hand that cannot hold a button down, the first click picks it
// up, the sun then follows the pointer with no button held exactly as during a drag, and the
// press of the next click puts it down with exactly the outcome a drop at that place has.
class DragSession {
public:
    enum class Carry { Drag, TwoClicks };

    // From the next pick-up on; the controller puts a carried sun back before it changes.
    void setCarry(Carry carry) { carry_ = carry; }
    Carry carry() const { return carry_; }

    // The left button went down, or a finger touched, at p over `surface`: a pick-up on a sun
    // that can be dragged, or with two clicks the put-down of a sun already carried, whose
    // outcome it returns. A press while the button is still held from the pick-up means its
    // release never reached us (the window lost the mouse): that drag is forgotten first.
    Outcome buttonDown(Game& game, Surface surface, WindowPoint p);

    // The button came up at p over `surface`. Dragged, that is the drop, whose outcome it
    // returns; with two clicks it ends the click that picked the sun up, which from now on
    // follows the pointer (Nothing).
    Outcome buttonUp(Game& game, Surface surface, WindowPoint p);

    // Whether the sun follows the pointer with no button held: picked up with two clicks and
    // the picking click over.
    bool followsWithoutButton() const { return isActive() && following_; }

    // A press of the left button on `surface`. Starts a drag when it is a visible sun with
    // automatic drag on and returns whether it did; nothing happens while a drag is on.
    bool press(const ElementModel& model, Surface surface);

    // The pointer is now at p, over `surface`. A surface being left gets a last DragOver at p
    // before the new one gets its first. Does nothing when no drag is on.
    void moveTo(Game& game, Surface surface, WindowPoint p);

    // The button was released at p, over `surface`: one DragDrop there, and the drag is over.
    Outcome release(Game& game, Surface surface, WindowPoint p);

    // Ends a drag by putting the sun back on its start, as every desktop cancels a drag on
    // Escape: the same operation of the game as a drop on the bare dial, the sad face included,
    // without a last DragOver, as the pointer has not moved. PutBack, or Nothing where no drag
    // was on.
    Outcome putBack(Game& game);

    // Ends a drag without a drop, as when the window loses the mouse.
    void cancel() {
        draggedSun_.reset();
        following_ = false;
    }

    bool isActive() const { return draggedSun_.has_value(); }

    // The pointer: the dragged sun's current drag icon while a drag is on, none otherwise.
    std::optional<DragIcon> pointer(const ElementModel& model) const;

private:
    Carry carry_ = Carry::Drag;
    std::optional<int> draggedSun_;
    bool following_ = false;
    Surface current_;
};

}  // namespace quartigiro
