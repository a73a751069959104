// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Game.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Draw.h"

namespace quartigiro {

namespace {

// Counters stay at the 16-bit edge rather than wrap to the other sign.
std::int16_t saturatingAdd(std::int16_t value, int delta) {
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
    // The sum is made in int, so 32767 + 1 reaches the clamp as 32768 and comes back as 32767.
    return static_cast<std::int16_t>(std::clamp(value + delta, kLowest, kHighest));
}

}  // namespace

Game::Game(RandomSource& random) : random_(random) {}

void Game::load(std::string helpText, std::string webAddress) {
    for (int k = 0; k < kPositions; ++k) {
        elementi_.Label1[k].visible = false;
        elementi_.Image1[k].visible = false;
    }
    elementi_.lblHelp.caption = std::move(helpText);
    elementi_.lblSito.caption = std::move(webAddress);
}

// Shared by gioca and azzera. It leaves the faces, the direction pictures and the red hand alone,
// so each caller sets those itself.
void Game::aggiorna() {
    for (int k = 0; k < kPositions; ++k) {
        // A mark left from the last question could make the first drop of the next one count as
        // right.
        stato_.segnati[k] = false;
        DialPicture& sun = elementi_.Image1[k];
        sun.visible = false;
        sun.automaticDrag = true;
        // The last drag may have ended over the background, which leaves the cloud on the start
        // sun.
        sun.dragIcon = elementi_.Image3.dragIcon;
    }
    elementi_.lnDopo.visible = false;
}

// Only shows things and hides no earlier sun, so aggiorna must have run before it.
void Game::estrai() {
    random_.reseed();
    stato_.senso = drawSenso(random_.next());
    elementi_.imgOrario.visible = stato_.senso == 1;
    elementi_.imgAnti.visible = stato_.senso != 1;

    random_.reseed();
    stato_.partenza = drawPartenza(random_.next());
    elementi_.lnLunga.end = elementi_.Label1[stato_.partenza].place();
    elementi_.lnLunga.visible = true;
    // startSun() looks up partenza, so this has to follow the second draw.
    startSun().visible = true;
}

Outcome Game::risposta() {
    // With senso 1 and partenza 10 the target is (10 + 3) % 12 = 1; with senso 0 and partenza 2 it
    // is 2 + 9 = 11.
    const int target = bersaglio(stato_.senso, stato_.partenza);
    // Only the target's mark counts. Marks from earlier wrong drops stay set but do not spoil a
    // later right one.
    const bool right = stato_.segnati[target];
    if (right) {
        elementi_.imgHappy.visible = true;
        elementi_.imgNo.visible = false;
        elementi_.Image1[target].visible = true;
        // The sun on the answer is for show: were it draggable, it could be dropped again for
        // another point.
        elementi_.Image1[target].automaticDrag = false;
        // A sun left on its start numeral (dropped without crossing the bare dial) must not be
        // picked up again: every later drop in this question would be judged right once more.
        startSun().automaticDrag = false;
        elementi_.lnDopo.end = elementi_.Label1[target].place();
        elementi_.lnDopo.visible = true;
        stato_.punti = saturatingAdd(stato_.punti, +1);
    } else {
        elementi_.imgNo.visible = true;
        elementi_.imgHappy.visible = false;
        startSun().visible = true;
        elementi_.lnDopo.visible = false;
        // The question stays open, so each further wrong drop costs another point and the score
        // can go below zero.
        stato_.punti = saturatingAdd(stato_.punti, -1);
    }
    elementi_.lblPunti.caption = std::to_string(stato_.punti);
    return right ? Outcome::Right : Outcome::Wrong;
}

Outcome Game::rilascia(int n) {
    if (n < 0 || n >= kPositions) {
        return Outcome::Nothing;
    }
    // The mark must be set first, because risposta takes no position and judges by the marks
    // alone.
    stato_.segnati[n] = true;
    return risposta();
}

Outcome Game::gioca(float fattore) {
    stato_.fattore = fattore;
    elementi_.lnLunga.visible = false;
    // Must come before estrai, since it hides every sun, including the one estrai is about to
    // show.
    aggiorna();
    elementi_.imgHappy.visible = false;
    elementi_.imgNo.visible = false;
    estrai();
    stato_.tentativi = saturatingAdd(stato_.tentativi, +1);
    elementi_.lblTenta.caption = std::to_string(stato_.tentativi);
    return Outcome::Question;
}

Outcome Game::azzera() {
    stato_.tentativi = 0;
    stato_.punti = 0;
    elementi_.lblTenta.caption = std::to_string(stato_.tentativi);
    elementi_.lblPunti.caption = std::to_string(stato_.punti);
    aggiorna();
    elementi_.imgHappy.visible = false;
    elementi_.imgNo.visible = false;
    // Hiding the red hand is what closes the question: questionOpen reads this flag, while senso
    // and partenza keep their old values.
    elementi_.lnLunga.visible = false;
    elementi_.lnDopo.visible = false;
    elementi_.imgOrario.visible = false;
    elementi_.imgAnti.visible = false;
    return Outcome::NewGame;
}

void Game::dragOverDial(DialPoint p) {
    DialPicture& sun = startSun();
    sun.visible = false;
    sun.dragIcon = elementi_.Image3.dragIcon;
    elementi_.lnDopo.visible = true;
    elementi_.lnDopo.end = p;
}

void Game::dragOverNumeral(int k, TwipsPoint offset) {
    if (k < 0 || k >= kPositions) {
        return;
    }
    const NumeralTarget& target = elementi_.numeralTargets[k];
    elementi_.lnDopo.visible = true;
    // Twips become pixels, then shift by the numeral's corner: with fattore 15, an offset of (150,
    // 300) over position 3 gives (10 + 272, 20 + 144) = (282, 164).
    elementi_.lnDopo.end = {offset.x / stato_.fattore + static_cast<float>(target.left),
                            offset.y / stato_.fattore + static_cast<float>(target.top)};
}

void Game::dragOverBackground(WindowPoint p) {
    DialPicture& sun = startSun();
    sun.visible = true;
    sun.dragIcon = elementi_.Image2.dragIcon;
    elementi_.imgNo.visible = true;
    elementi_.imgHappy.visible = false;
    elementi_.lnDopo.end = {p.x, p.y};
}

// Does not go through risposta, so no numeral is marked.
Outcome Game::dropOffTarget() {
    startSun().visible = true;
    elementi_.imgNo.visible = true;
    elementi_.imgHappy.visible = false;
    elementi_.lnDopo.visible = false;
    return Outcome::PutBack;
}

Outcome Game::dropOnButton() {
    elementi_.lnDopo.visible = false;
    return sunBackOnStart();
}

Outcome Game::dropOnSun() {
    return sunBackOnStart();
}

// The start sun's visibility records the drag's path: dragOverDial hides it and dragOverBackground
// shows it again.
Outcome Game::sunBackOnStart() const {
    return questionOpen() && elementi_.Image1[stato_.partenza].visible ? Outcome::PutBack
                                                                       : Outcome::Nothing;
}

std::optional<int> Game::sunPosition() const {
    if (!questionOpen()) {
        return std::nullopt;
    }
    const int target = bersaglio(stato_.senso, stato_.partenza);
    // For senso 1 and partenza 0 this gives 0 until a drop on position 3, then 3 until the marks
    // are cleared.
    return stato_.segnati[target] ? target : stato_.partenza;
}

void Game::pointerOverLink() {
    elementi_.lblSito.foreColor = kRed;
    elementi_.lblSito.bold = true;
}

void Game::pointerOverBackground() {
    elementi_.lblSito.foreColor = kBlue;
    elementi_.lblSito.bold = false;
}

}  // namespace quartigiro
