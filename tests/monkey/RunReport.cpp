// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "RunReport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace quartigiro::monkey {

// Turns a run's settings, boards and counts into text, and reads whole numbers from the
// environment. The describe overloads print one point, board or game state on a single line, while
// differences sets two boards side by side and lists the elements that are unequal. replay writes
// the settings under the variable names from the header, in a form numberFromEnvironment can read
// back in a later run. An unset or empty variable quietly gives the fallback; one with stray
// characters or too large a number fails the test and then gives the fallback as well.
std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // "12x" leaves end on the x and "abc" leaves it on the a, while a number too large for the
    // type is read to its end and shows only in errno.
    if (*end != '\0' || errno != 0) {
        ADD_FAILURE() << name << " must be a whole number, not \"" << text << "\"";
        return fallback;
    }
    return value;
}

// Seed 7 and 500 actions give "QUARTIGIRO_MONKEY_SEED=7 QUARTIGIRO_MONKEY_ACTIONS=500", which a
// POSIX shell accepts in front of a command.
std::string replay(std::uint64_t seed, std::uint64_t actions) {
    std::ostringstream out;
    out << kSeedVariable << '=' << seed << ' ' << kActionsVariable << '=' << actions;
    return out.str();
}

std::string describe(QPoint p) {
    std::ostringstream out;
    out << '(' << p.x() << ',' << p.y() << ')';
    return out.str();
}

// Hidden suns are left out, so the list may be empty while a sun is carried. "suns 3+drag" is one
// sun at position 3 that can be picked up. Faces and directions print as 1 or 0.
std::string describe(const ElementModel& e) {
    std::ostringstream out;
    out << "suns";
    for (int k = 0; k < kPositions; ++k) {
        const DialPicture& sun = e.Image1[k];
        if (sun.visible) {
            out << ' ' << k << (sun.automaticDrag ? "+drag" : "")
                << (sun.dragIcon == DragIcon::Cloud ? "+cloud" : "");
        }
    }
    out << "; red hand " << (e.lnLunga.visible ? "shown" : "hidden") << " to (" << e.lnLunga.end.x
        << ',' << e.lnLunga.end.y << "); green hand " << (e.lnDopo.visible ? "shown" : "hidden")
        << " to (" << e.lnDopo.end.x << ',' << e.lnDopo.end.y << "); happy " << e.imgHappy.visible
        << ", sad " << e.imgNo.visible << ", orario " << e.imgOrario.visible << ", anti "
        << e.imgAnti.visible << "; counters " << e.lblTenta.caption << ' ' << e.lblPunti.caption;
    return out.str();
}

std::string describe(const StatoGioco& s) {
    std::ostringstream out;
    out << "senso " << s.senso << ", partenza " << s.partenza << ", punti " << s.punti
        << ", tentativi " << s.tentativi << ", fattore " << s.fattore << ", marked";
    for (int k = 0; k < kPositions; ++k) {
        if (s.segnati[k]) {
            out << ' ' << k;
        }
    }
    return out.str();
}

// Each entry begins with a line break and an indent, so callers can append the result straight
// after a colon. It is empty when no compared element differs.
std::string differences(const ElementModel& now, const ElementModel& wanted) {
    std::ostringstream out;
    auto picture = [](const DialPicture& p) {
        std::ostringstream text;
        text << (p.visible ? "shown" : "hidden") << (p.automaticDrag ? " draggable" : "")
             << (p.dragIcon == DragIcon::Cloud ? " cloud" : " sun") << " at " << p.left << ','
             << p.top;
        return text.str();
    };
    auto hand = [](const Hand& h) {
        std::ostringstream text;
        text << (h.visible ? "shown" : "hidden") << " to " << h.end.x << ',' << h.end.y;
        return text.str();
    };
    // Equality is the element's own ==, which may look at more than `show` prints. An entry with
    // the same text on both sides therefore points to a field that is not printed.
    auto compare = [&out](const std::string& name, const auto& a, const auto& b, const auto& show) {
        if (!(a == b)) {
            out << "\n  " << name << ": " << show(a) << ", wanted " << show(b);
        }
    };
    auto shown = [](const auto& p) { return std::string(p.visible ? "shown" : "hidden"); };
    auto caption = [](const auto& l) { return '"' + l.caption + '"'; };
    for (int k = 0; k < kPositions; ++k) {
        compare("Image1(" + std::to_string(k) + ")", now.Image1[k], wanted.Image1[k], picture);
        compare("Label1(" + std::to_string(k) + ")", now.Label1[k], wanted.Label1[k], shown);
    }
    compare("Image2", now.Image2, wanted.Image2, picture);
    compare("Image3", now.Image3, wanted.Image3, picture);
    compare("lnLunga", now.lnLunga, wanted.lnLunga, hand);
    compare("lnDopo", now.lnDopo, wanted.lnDopo, hand);
    compare("imgHappy", now.imgHappy, wanted.imgHappy, shown);
    compare("imgNo", now.imgNo, wanted.imgNo, shown);
    compare("imgOrario", now.imgOrario, wanted.imgOrario, shown);
    compare("imgAnti", now.imgAnti, wanted.imgAnti, shown);
    compare("lblTenta", now.lblTenta, wanted.lblTenta, caption);
    compare("lblPunti", now.lblPunti, wanted.lblPunti, caption);
    compare("lblHelp", now.lblHelp, wanted.lblHelp, caption);
    compare("lblSito", now.lblSito, wanted.lblSito, caption);
    // Compared as a whole and reported without values, so this entry does not tell which target
    // differs.
    if (!(now.numeralTargets == wanted.numeralTargets)) {
        out << "\n  the numeral targets moved";
    }
    return out.str();
}

// Pairs joined by "+" give clicks first and taps second: "4+2 picked up" is four by click and two
// by tap. The score closes the line as a range, lowest first, such as "-3..12".
std::string summary(const Counts& c) {
    std::ostringstream out;
    out << c.rightDrops << " right, " << c.wrongDrops << " wrong, " << c.dropsElsewhere
        << " elsewhere, " << c.dropsOnButtons << " on buttons, " << c.dragsStarted << " drags ("
        << c.fingerGestures << " gestures by finger), " << c.giocaClicks << " GIOCA, "
        << c.aggiornaClicks << " AGGIORNA, " << c.esciClicks << " ESCI, " << c.linkClicks
        << " link, " << c.resizes << " resizes, " << c.keys << " keys (" << c.keyDrops
        << " drops), " << c.secondFingers << " second fingers, " << c.interruptions
        << " interruptions of a carry, " << c.menusOpened << " menus (" << c.menuPicks << " picks, "
        << c.twoClickSwitches << " of two clicks); with two clicks or taps " << c.clickPickUps
        << '+' << c.tapPickUps << " picked up, " << c.clickPutDowns << '+' << c.tapPutDowns
        << " put down, " << c.followingMoves << " moves, " << c.followingInterruptions
        << " interruptions, " << c.followingPutBacks << " put back with Escape; with switches "
        << c.switchModePicks << " modes picked, " << c.switchPresses << " presses ("
        << c.switchPressesTooSoon << " too soon, " << c.switchDrops << " drops), " << c.scanSteps
        << " steps by themselves, " << c.scanRests << " rests by themselves; punti "
        << c.lowestPunti << ".." << c.highestPunti << ", tentativi up to " << c.highestTentativi;
    return out.str();
}

}  // namespace quartigiro::monkey
