// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include "Carry.h"

namespace quartigiro {

// What a child who plays with one switch or two is offered, and what each move of the scan does:
// the highlight goes from item to item, and a press chooses the item highlighted. The scan never
// chooses for the child: the direction of the turn is the child's choice, then how far.
//
// - At rest, one item is offered and nothing moves: GIOCA while no question waits for an answer
//   (none is open, or it was answered right), else the sun on its start. Choosing GIOCA is the
//   button's own press, which the scan leaves to whoever drives it; choosing the sun starts a
//   scan of the directions. A new question, however it was asked, starts that scan by itself.
// - The directions: clockwise, then anticlockwise, whatever the question's direction. Choosing
//   one picks the sun up and carries it one numeral that way (Carry, Way::Scan), the green hand
//   following as in a drag.
// - The numerals: each move carries the sun on one numeral the chosen way, round the dial and
//   past its start; choosing drops it on the numeral it is on, judged as every drop is. The scan
//   then rests.
//
// A scan that moves by itself (one switch: the time on an item is up) goes round its items twice
// at most: after the last with no press it rests again, a carried sun put back on its start as
// Escape puts it (Carry::putBack). A scan moved by a switch (two switches) goes round for as long
// as the child likes. Whatever else ends the carry (a drop or a put-back from elsewhere, another
// way taking the sun over, a new game) lets the scan rest; a sun carried another way is that
// way's, and nothing is highlighted meanwhile.
//
// Every operation that changes the carry takes it as a parameter and returns what the game said
// it came to, so that it is played as every other operation is; follow() hears of every play.
class Scan {
public:
    enum class Item : std::uint8_t { Gioca, Sun, Clockwise, Anticlockwise, Numeral };
    struct Highlight {
        Item item = Item::Gioca;
        int numeral = 0;  // the position of the sun highlighted (Sun, Numeral), 0 is the 12
        friend constexpr bool operator==(Highlight, Highlight) = default;
    };

    // How many times a scan that moves by itself goes round its items before it rests.
    static constexpr int kRounds = 2;

    // The carry, and the game it carries for, must outlive the scan. It starts at rest.
    explicit Scan(const Carry& carry);

    // What is highlighted now; nothing while the sun is carried another way.
    std::optional<Highlight> highlight() const;
    // Whether the scan goes from item to item (the directions, the numerals) rather than resting
    // on the one item offered.
    bool moving() const { return phase_ != Phase::Rest; }
    // Whether the item highlighted is the first the scan offered, which is offered longer.
    bool atFirstItem() const { return moving() && passed_ == 0; }
    // Counts every arrival of the highlight at an item, the same item reached again included,
    // and every start or end of a scan: what shows and tells the highlight follows this.
    std::uint32_t arrivals() const { return arrivals_; }

    // The highlight one item on, moved by a switch. Nothing while the scan rests.
    Outcome next(Carry& carry);
    // The time on the item highlighted is up: one item on, or, after the last of kRounds rounds,
    // the scan rests (a carried sun put back: PutBack).
    Outcome timeUp(Carry& carry);
    // The item highlighted chosen. Choosing GIOCA changes nothing here (see above).
    Outcome choose(Carry& carry);

    // After every play, whatever played it, with what it came to.
    void follow(Outcome outcome);

private:
    enum class Phase : std::uint8_t { Rest, Directions, Numerals };

    int itemsInARound() const;
    void start(Phase phase);
    void rest();

    const Carry& carry_;
    Phase phase_ = Phase::Rest;
    int direction_ = 1;  // the direction offered, then chosen: +1 clockwise, -1 anticlockwise
    int passed_ = 0;     // items passed since the scan started or was last pressed
    std::uint32_t arrivals_ = 0;
};

}  // namespace quartigiro
