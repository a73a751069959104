// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DragSession.h"

#include "DialGeometry.h"

namespace quartigiro {

namespace {

// The pointer entered, moved over or left `surface` at window point p; all three act alike.
void dragOver(Game& game, Surface surface, WindowPoint p) {
    switch (surface.kind) {
        case Surface::Kind::Picture1:
            game.dragOverDial(dialPointAt(p));
            break;
        case Surface::Kind::NumeralTarget:
            // The point goes from window to dial to twips: (238, 294) is dial (228, 284), and over
            // a target at (216, 264) that is (180, 300) twips.
            game.dragOverNumeral(
                surface.index,
                twipsOver(game.elementi().numeralTargets[surface.index], dialPointAt(p)));
            break;
        case Surface::Kind::Form1:
            game.dragOverBackground(p);
            break;
        case Surface::Kind::Sun:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
        case Surface::Kind::Button:
            break;
    }
}

Outcome dragDrop(Game& game, Surface surface) {
    switch (surface.kind) {
        case Surface::Kind::NumeralTarget:
            return game.rilascia(surface.index);
        case Surface::Kind::Picture1:
        case Surface::Kind::Form1:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
            return game.dropOffTarget();
        case Surface::Kind::Button:
            return game.dropOnButton();
        case Surface::Kind::Sun:
            return game.dropOnSun();
    }
    // The switch names every kind; this return covers a value outside the enumeration.
    return Outcome::Nothing;
}

}  // namespace

bool DragSession::press(const ElementModel& model, Surface surface) {
    // The kind is checked before the index is used, since only for a sun does the index mean a
    // place in Image1.
    if (isActive() || surface.kind != Surface::Kind::Sun) {
        return false;
    }
    const DialPicture& sun = model.Image1[surface.index];
    if (!sun.visible || !sun.automaticDrag) {
        return false;
    }
    draggedSun_ = surface.index;
    following_ = false;
    // The drag starts on the sun itself, so the first move elsewhere counts as leaving the sun.
    current_ = surface;
    return true;
}

Outcome DragSession::buttonDown(Game& game, Surface surface, WindowPoint p) {
    // Asked before cancel(), which clears following_ and would turn the put-down click into a new
    // pick-up.
    if (followsWithoutButton()) {
        return release(game, surface, p);
    }
    // press() refuses while a drag is on, so a stale one has to go first.
    cancel();
    press(game.elementi(), surface);
    return Outcome::Nothing;
}

Outcome DragSession::buttonUp(Game& game, Surface surface, WindowPoint p) {
    // While the sun already follows the pointer, a button coming up means nothing; the next press
    // puts it down.
    if (!isActive() || following_) {
        return Outcome::Nothing;
    }
    if (carry_ == Carry::TwoClicks) {
        moveTo(game, surface, p);
        following_ = true;
        return Outcome::Nothing;
    }
    return release(game, surface, p);
}

void DragSession::moveTo(Game& game, Surface surface, WindowPoint p) {
    if (!isActive()) {
        return;
    }
    // The old surface hears of the move first, so where both change the same element the new
    // surface has the last word.
    if (surface != current_) {
        dragOver(game, current_, p);
        current_ = surface;
    }
    dragOver(game, surface, p);
}

Outcome DragSession::release(Game& game, Surface surface, WindowPoint p) {
    if (!isActive()) {
        return Outcome::Nothing;
    }
    // moveTo() does nothing once the drag is cancelled, so it runs first. The drag is then ended
    // before the drop reaches the game, which leaves nothing to release twice.
    moveTo(game, surface, p);
    cancel();
    return dragDrop(game, surface);
}

Outcome DragSession::putBack(Game& game) {
    if (!isActive()) {
        return Outcome::Nothing;
    }
    cancel();
    return game.dropOffTarget();
}

std::optional<DragIcon> DragSession::pointer(const ElementModel& model) const {
    if (!draggedSun_) {
        return std::nullopt;
    }
    // Read from the model at each call, so an icon changed during the drag shows at once.
    return model.Image1[*draggedSun_].dragIcon;
}

}  // namespace quartigiro
