// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Gestures.h"

#include <QPointingDevice>
#include <QTest>
#include <cmath>

#include "DialGeometry.h"
#include "Form1.h"

namespace quartigiro::monkey {

namespace {

// Position is rounded down and size up, each on its own: left 10.4 with width 31.2 becomes x 10
// and width 32, so pixels 10 to 41.
QRect toQRect(DialRect r) {
    return {static_cast<int>(std::floor(r.left)), static_cast<int>(std::floor(r.top)),
            static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

// Only the exact origin moves, one pixel to the right; a point with a single zero coordinate stays
// as drawn.
QPoint nonNull(QPoint p) {
    return p.isNull() ? QPoint(1, 0) : p;
}

}  // namespace

bool opensMenu(Interruption interruption) {
    return interruption == Interruption::RightClick || interruption == Interruption::MenuKey ||
           interruption == Interruption::ShiftF10;
}

std::string describe(Interruption interruption) {
    switch (interruption) {
        case Interruption::RightClick:
            return "right click";
        case Interruption::MiddleClick:
            return "middle click";
        case Interruption::Wheel:
            return "wheel";
        case Interruption::MenuKey:
            return "Menu key";
        case Interruption::ShiftF10:
            return "Shift+F10";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new enumerator is left out.
    return {};
}

// Made on the first call and shared by later ones, so the press, moves and release of a gesture
// come from one device.
QPointingDevice* touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

QRect Places::inWindow(QRect onDial) {
    return onDial.translated(dial::kClientLeft, dial::kClientTop);
}

// uniform() includes both ends, hence the - 1: a window 200 wide gives x from 0 to 199.
QPoint Places::anywhereInWindow() {
    return nonNull({uniform(0, form_.width() - 1), uniform(0, form_.height() - 1)});
}

QPoint Places::anywhereAround() {
    return nonNull({uniform(-40, form_.width() - 1), uniform(-40, form_.height() - 1)});
}

QPoint Places::somewhereIn(const QRect& rect) {
    // The distribution needs low <= high, which an empty rectangle breaks, so the draw falls back
    // to the whole window.
    if (rect.isEmpty()) {
        return anywhereInWindow();
    }
    return nonNull({uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom())});
}

// A small window can cut a widget off entirely; the caller then gets no point and has to choose
// another.
std::optional<QPoint> Places::on(const QWidget* widget) {
    const QRect visible = QRect(widget->mapTo(&form_, QPoint(0, 0)), widget->size()) & form_.rect();
    if (visible.isEmpty()) {
        return std::nullopt;
    }
    return somewhereIn(visible);
}

// Goes by rectangles alone and does not ask whether sun k is visible: callers pass the sun that
// draggableSun() found.
bool Places::isOnSun(QPoint p, int k) const {
    const ElementModel& e = form_.game().elementi();
    return form_.rect().contains(p) && inWindow(toQRect(rectOf(e.Image1[k]))).contains(p) &&
           !inWindow(toQRect(rectOf(e.Image2))).contains(p) &&
           !inWindow(toQRect(rectOf(e.Image3))).contains(p);
}

std::optional<QPoint> Places::onSun(int k) {
    const QRect sun = inWindow(toQRect(rectOf(form_.game().elementi().Image1[k]))) & form_.rect();
    // Draws again while a corner picture covers the point. With half the sun covered, 20 misses in
    // a row come about once in a million; the caller then gets no point.
    for (int tries = 0; tries < 20 && !sun.isEmpty(); ++tries) {
        const QPoint p = somewhereIn(sun);
        if (isOnSun(p, k)) {
            return p;
        }
    }
    return std::nullopt;
}

std::optional<int> Places::numeralAt(QPoint p, int startSun) const {
    const ElementModel& e = form_.game().elementi();
    if (!form_.rect().contains(p)) {
        return std::nullopt;
    }
    auto covers = [p](const DialPicture& picture) {
        return inWindow(toQRect(rectOf(picture))).contains(p);
    };
    if (covers(e.Image2) || covers(e.Image3) || covers(e.Image1[startSun])) {
        return std::nullopt;
    }
    // Other suns block only while visible, so the answer for one point can change with the board:
    // ask before the event being judged.
    for (const DialPicture& sun : e.Image1) {
        if (sun.visible && covers(sun)) {
            return std::nullopt;
        }
    }
    std::optional<int> found;
    // No early exit, as a second match must still be noticed.
    for (int k = 0; k < kPositions; ++k) {
        if (inWindow(toQRect(rectOf(e.numeralTargets[k]))).contains(p)) {
            // The targets never overlap; should they, the place is no known one.
            found = found ? std::optional<int>() : std::optional<int>(k);
        }
    }
    return found;
}

// Candidates are tested with numeralAt(), the same rule that later judges the release, so aim and
// verdict cannot differ on an unchanged board.
std::optional<QPoint> Places::onNumeral(int k, int startSun) {
    const QRect target =
        inWindow(toQRect(rectOf(form_.game().elementi().numeralTargets[k]))) & form_.rect();
    for (int tries = 0; tries < 20 && !target.isEmpty(); ++tries) {
        const QPoint p = somewhereIn(target);
        if (numeralAt(p, startSun) == k) {
            return p;
        }
    }
    return std::nullopt;
}

std::vector<QPoint> Places::wanderingPath(const QWidget* dial) {
    std::vector<QPoint> path;
    const int steps = uniform(0, 5);
    const QRect dialArea = QRect(dial->mapTo(&form_, QPoint(0, 0)), dial->size()) & form_.rect();
    for (int i = 0; i < steps; ++i) {
        const QPoint p =
            chance(0.5) && !dialArea.isEmpty() ? somewhereIn(dialArea) : anywhereAround();
        // A repeated point would be a move that goes nowhere, so the path can be shorter than
        // steps, or empty.
        if (path.empty() || path.back() != p) {
            path.push_back(p);
        }
    }
    return path;
}

}  // namespace quartigiro::monkey
