// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

// The printing and the replay of a monkey's run: what a failure says, so that a reader sees the
// board as it was and can play the very same run again.

#include <QPoint>
#include <cstdint>
#include <string>

#include "ElementModel.h"
#include "StatoGioco.h"

namespace quartigiro::monkey {

// QUARTIGIRO_MONKEY_SEED picks the run (it seeds both the monkey and the game's draws), and
// QUARTIGIRO_MONKEY_ACTIONS its length.
inline constexpr const char* kSeedVariable = "QUARTIGIRO_MONKEY_SEED";
inline constexpr const char* kActionsVariable = "QUARTIGIRO_MONKEY_ACTIONS";

// A whole number from the environment, or `fallback` when the variable is unset or empty.
std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback);

// The command-line settings that play a run of `actions` actions from `seed` again. The length is
// part of the run, as only a long one holds the marathons that take the counters to their edges;
// a run that fails stops at the action that failed, and so does its replay.
std::string replay(std::uint64_t seed, std::uint64_t actions);

std::string describe(QPoint p);
std::string describe(const ElementModel& e);
std::string describe(const StatoGioco& s);

// Each element in which two models differ, as "name: now, wanted".
std::string differences(const ElementModel& now, const ElementModel& wanted);

// How often each outcome happened, for the report and to prove the run did play.
struct Counts {
    std::int64_t rightDrops = 0;
    std::int64_t wrongDrops = 0;
    std::int64_t dropsElsewhere = 0;
    std::int64_t dropsOnButtons = 0;
    std::int64_t dragsStarted = 0;
    std::int64_t fingerGestures = 0;
    std::int64_t giocaClicks = 0;
    std::int64_t aggiornaClicks = 0;
    std::int64_t esciClicks = 0;
    std::int64_t linkClicks = 0;
    std::int64_t resizes = 0;
    std::int64_t keys = 0;
    std::int64_t keyDrops = 0;
    std::int64_t secondFingers = 0;
    std::int64_t interruptions = 0;  // the other hand during a carry
    std::int64_t menusOpened = 0;
    std::int64_t menuPicks = 0;
    // Carried with two clicks or two taps.
    std::int64_t twoClickSwitches = 0;  // "Porta il sole con due clic" picked from the menu
    std::int64_t clickPickUps = 0;
    std::int64_t tapPickUps = 0;
    std::int64_t clickPutDowns = 0;
    std::int64_t tapPutDowns = 0;
    std::int64_t followingMoves = 0;  // with nothing held, the sun following the pointer
    std::int64_t followingInterruptions = 0;
    std::int64_t followingPutBacks = 0;  // with Escape
    // With switches.
    std::int64_t switchModePicks = 0;
    std::int64_t switchPresses = 0;
    std::int64_t switchPressesTooSoon = 0;
    std::int64_t switchDrops = 0;
    std::int64_t scanSteps = 0;  // the one-switch scan moving by itself
    std::int64_t scanRests = 0;  // the scan resting by itself after two rounds
    int highestPunti = 0;
    int lowestPunti = 0;
    int highestTentativi = 0;
};

// One line: how many of each.
std::string summary(const Counts& c);

}  // namespace quartigiro::monkey
