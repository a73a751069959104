// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Carry.h"

#include "DialGeometry.h"

namespace quartigiro {

Outcome Carry::gioca(float fattore) {
    // The carry is cleared with no call to dropOffTarget(), and before the game is asked, so from
    // here on steppedTo() is empty and sunPosition() falls back to the game's own answer.
    carried_.reset();
    return game_.gioca(fattore);
}

Outcome Carry::azzera() {
    carried_.reset();
    return game_.azzera();
}

bool Carry::startSunCanBePickedUp() const {
    if (!game_.questionOpen()) {
        return false;
    }
    // partenza indexes the question's start sun. It must both show and be draggable, the same two
    // conditions press() puts on the sun under the pointer.
    const DialPicture& start = game_.elementi().Image1[game_.stato().partenza];
    return start.visible && start.automaticDrag;
}

Outcome Carry::press(Way way, Surface surface, WindowPoint p) {
    Outcome outcome = Outcome::Nothing;
    if (carried_) {
        // A stepped sun ignores presses altogether; only drop(), putBack() or a new question or
        // game ends that carry.
        if (!byPointer(carried_->way)) {
            return Outcome::Nothing;
        }
        if (carried_->following) {
            return dropOn(surface, p);
        }
        // This outcome is returned even when the same press goes on to pick a sun up again, so a
        // caller that gets it cannot assume that nothing is carried.
        outcome = putBack();
    }
    if (byPointer(way) && surface.kind == Surface::Kind::Sun) {
        const DialPicture& sun = game_.elementi().Image1[surface.index];
        if (sun.visible && sun.automaticDrag) {
            // `over` starts as the sun itself, and a sun takes no DragOver, so leaving it for the
            // first time changes nothing in the game. The numeral is only a filler here:
            // steppedTo() hides it for a pointer's carry.
            carried_ = Carried{way, surface.index, surface, 0};
        }
    }
    return outcome;
}

Outcome Carry::moveTo(Surface surface, WindowPoint p) {
    if (carried_ && byPointer(carried_->way)) {
        if (surface != carried_->over) {
            dragOver(carried_->over, p);
            carried_->over = surface;
        }
        dragOver(surface, p);
    }
    return Outcome::Nothing;
}

Outcome Carry::release(Surface surface, WindowPoint p) {
    if (!heldByButton()) {
        return Outcome::Nothing;
    }
    if (carried_->way == Way::TwoClicks) {
        moveTo(surface, p);
        carried_->following = true;
        return Outcome::Nothing;
    }
    return dropOn(surface, p);
}

Outcome Carry::step(int direction, Way way) {
    if (byPointer(way) || (carried_ && byPointer(carried_->way))) {
        return Outcome::Nothing;
    }
    if (!carried_) {
        if (!startSunCanBePickedUp()) {
            return Outcome::Nothing;
        }
        const int start = game_.stato().partenza;
        // The numeral starts on the sun's own place and the step below is then added, so the first
        // step already lands on a neighbour of the start.
        carried_ = Carried{way, start, {}, start};
    }
    carried_->way = way;
    // The remainder of a negative number is negative in C++, hence the second one: from 0 with -1,
    // -1 % kPositions is -1, adding kPositions gives kPositions - 1, the last numeral. From there
    // +1 gives kPositions, which wraps to 0.
    carried_->numeral = ((carried_->numeral + direction) % kPositions + kPositions) % kPositions;
    game_.dragOverDial(game_.elementi().Label1[carried_->numeral].place());
    return Outcome::Nothing;
}

Outcome Carry::drop() {
    if (!carried_ || byPointer(carried_->way)) {
        return Outcome::Nothing;
    }
    // Copied out first, since the reset destroys the numeral along with the carry.
    const int numeral = carried_->numeral;
    carried_.reset();
    return game_.rilascia(numeral);
}

Outcome Carry::putBack() {
    if (!carried_) {
        return Outcome::Nothing;
    }
    carried_.reset();
    return game_.dropOffTarget();
}

std::optional<Carry::Way> Carry::way() const {
    if (!carried_) {
        return std::nullopt;
    }
    return carried_->way;
}

bool Carry::heldByButton() const {
    return carried_ && byPointer(carried_->way) && !carried_->following;
}

bool Carry::followsWithoutButton() const {
    return carried_ && carried_->following;
}

std::optional<DragIcon> Carry::pointer() const {
    if (!carried_ || !byPointer(carried_->way)) {
        return std::nullopt;
    }
    // Read from the game at each call and not kept from the pick-up, because moving over the dial
    // or the background can change the icon.
    return game_.elementi().Image1[carried_->sun].dragIcon;
}

std::optional<int> Carry::steppedTo() const {
    if (!carried_ || byPointer(carried_->way)) {
        return std::nullopt;
    }
    return carried_->numeral;
}

std::optional<int> Carry::sunPosition() const {
    // Tests whether there is a numeral, not its value, so a sun stepped to numeral 0 counts too.
    if (const std::optional<int> stepped = steppedTo()) {
        return stepped;
    }
    return game_.sunPosition();
}

// The pointer entered, moved over or left `surface` at window point p; all three act alike.
void Carry::dragOver(Surface surface, WindowPoint p) {
    switch (surface.kind) {
        case Surface::Kind::Picture1:
            game_.dragOverDial(dialPointAt(p));
            break;
        case Surface::Kind::NumeralTarget:
            // Two conversions: window point to dial point, then to twips from this target's
            // corner.
            game_.dragOverNumeral(
                surface.index,
                twipsOver(game_.elementi().numeralTargets[surface.index], dialPointAt(p)));
            break;
        case Surface::Kind::Form1:
            game_.dragOverBackground(p);
            break;
        case Surface::Kind::Sun:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
        case Surface::Kind::Button:
            break;
    }
}

// One DragDrop where the pointer is, after a last DragOver there; the carry is over.
Outcome Carry::dropOn(Surface surface, WindowPoint p) {
    // Has to come before the reset, as moveTo() does nothing once the carry is empty.
    moveTo(surface, p);
    carried_.reset();
    switch (surface.kind) {
        case Surface::Kind::NumeralTarget:
            return game_.rilascia(surface.index);
        case Surface::Kind::Picture1:
        case Surface::Kind::Form1:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
            return game_.dropOffTarget();
        case Surface::Kind::Button:
            return game_.dropOnButton();
        case Surface::Kind::Sun:
            return game_.dropOnSun();
    }
    return Outcome::Nothing;
}

}  // namespace quartigiro
