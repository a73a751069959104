// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Scan.h"

namespace quartigiro {

// Moves a highlight through three phases: choose() leads from rest to the directions, then to the
// numerals, then drops the sun and rests. next() and timeUp() move within a phase, and follow()
// brings the phase back in line after a play made elsewhere. The stored carry is only read, while
// changes go through the parameter, so both have to be the same carry.
Scan::Scan(const Carry& carry) : carry_(carry) {}

std::optional<Scan::Highlight> Scan::highlight() const {
    switch (phase_) {
        case Phase::Directions:
            return Highlight{direction_ > 0 ? Item::Clockwise : Item::Anticlockwise};
        case Phase::Numerals:
            return Highlight{Item::Numeral, carry_.steppedTo().value_or(0)};
        case Phase::Rest:
            break;
    }
    // Reached only at rest, where a carried sun belongs to the keys or the pointer.
    if (carry_.isCarrying()) {
        return std::nullopt;
    }
    if (carry_.startSunCanBePickedUp()) {
        return Highlight{Item::Sun, carry_.game().stato().partenza};
    }
    return Highlight{Item::Gioca};
}

int Scan::itemsInARound() const {
    return phase_ == Phase::Numerals ? kPositions : 2;
}

void Scan::start(Phase phase) {
    phase_ = phase;
    passed_ = 0;
    // Counted even when the phase stays the same, as when a new question restarts the directions.
    ++arrivals_;
}

void Scan::rest() {
    // Resting again while at rest is no arrival.
    if (phase_ != Phase::Rest) {
        phase_ = Phase::Rest;
        ++arrivals_;
    }
}

Outcome Scan::next(Carry& carry) {
    switch (phase_) {
        case Phase::Rest:
            return Outcome::Nothing;
        case Phase::Directions:
            direction_ = -direction_;
            break;
        case Phase::Numerals:
            // Stepping here would take the sun back from the keys, so the scan gives way instead.
            if (carry.way() != Carry::Way::Scan) {
                rest();
                return Outcome::Nothing;
            }
            carry.step(direction_, Carry::Way::Scan);
            break;
    }
    ++passed_;
    ++arrivals_;
    return Outcome::Nothing;
}

Outcome Scan::timeUp(Carry& carry) {
    // The directions allow 2 * 2 = 4 items, so the fourth timeout, with passed_ at 3, ends the
    // scan instead of moving on.
    if (moving() && passed_ + 1 >= kRounds * itemsInARound()) {
        // Noted before rest() overwrites the phase.
        const bool carrying = phase_ == Phase::Numerals;
        rest();
        return carrying ? carry.putBack() : Outcome::Nothing;
    }
    return next(carry);
}

Outcome Scan::choose(Carry& carry) {
    switch (phase_) {
        case Phase::Rest:
            // An empty highlight equals no item, so this also refuses while the sun is carried
            // another way.
            if (highlight() == Highlight{Item::Sun, carry.game().stato().partenza}) {
                direction_ = 1;
                start(Phase::Directions);
            }
            return Outcome::Nothing;
        case Phase::Directions: {
            const Outcome outcome = carry.step(direction_, Carry::Way::Scan);
            // The step can fail to pick the sun up, so the carry is asked before the numerals
            // start.
            if (carry.way() == Carry::Way::Scan) {
                start(Phase::Numerals);
            } else {
                rest();
            }
            return outcome;
        }
        case Phase::Numerals:
            // At rest before the drop, so follow() has no phase left to end when it hears the
            // outcome.
            rest();
            return carry.drop();
    }
    return Outcome::Nothing;
}

void Scan::follow(Outcome outcome) {
    if (outcome == Outcome::Question) {
        direction_ = 1;
        start(Phase::Directions);
        return;
    }
    // A new game, a drop or a put-back from elsewhere, or another way taking the sun: the scan
    // has nothing left to offer.
    switch (phase_) {
        case Phase::Directions:
            // The directions make sense only while the start sun is still there to be picked up.
            if (carry_.isCarrying() || !carry_.startSunCanBePickedUp()) {
                rest();
            }
            break;
        case Phase::Numerals:
            if (carry_.way() != Carry::Way::Scan) {
                rest();
            }
            break;
        case Phase::Rest:
            break;
    }
}

}  // namespace quartigiro
