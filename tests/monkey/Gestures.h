// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

// The monkey's hands: what one gesture is, and the places of the window it aims at, picked at
// random within them. The known places (the sun that can be picked up, a numeral's target off
// every sun) come from the design's rectangles; a press or a release on one is judged by what
// that place promises, not by what the game finds under the pointer.

#include <QPoint>
#include <QRect>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Surface.h"

class QPointingDevice;
class QPushButton;
class QWidget;

namespace quartigiro {
class Form1;
}

namespace quartigiro::monkey {

// What a child's other hand does now and then while the first holds a button or a finger down,
// or between keys: another button clicked, the wheel turned, a key that opens a context menu.
enum class Interruption { RightClick, MiddleClick, Wheel, MenuKey, ShiftF10 };

// Whether `interruption` opens the grown-ups' menu when no sun is carried.
bool opensMenu(Interruption interruption);
std::string describe(Interruption interruption);

// A press of `button` at `from`, moves through `path` and the release at its last point (or at
// `from` when it is empty); at path[interruptAt] the other hand does `interruption`. A finger on
// a touch screen plays as the left button does; at path[secondFingerAt] a second finger comes
// down, moves and lifts while the first stays put.
struct Gesture {
    Qt::MouseButton button = Qt::LeftButton;
    QPoint from;
    std::vector<QPoint> path;
    std::optional<std::size_t> interruptAt;
    Interruption interruption = Interruption::RightClick;
    bool finger = false;
    std::optional<std::size_t> secondFingerAt;
};

// Qt keeps a touch screen registered for the whole run, as it does a real one.
QPointingDevice* touchScreen();

// Points of the window, at random within the places asked for. QTest reads (0, 0) as "the
// middle of the window", so it is never picked.
class Places {
public:
    Places(const Form1& form, std::mt19937& rng) : form_(form), rng_(rng) {}

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    Interruption anyInterruption() { return static_cast<Interruption>(uniform(0, 4)); }

    QPoint anywhereInWindow();
    // Mostly inside the window, now and then past its top or left edge (a drag can take the
    // pointer there; past the other edges QTest would complain).
    QPoint anywhereAround();
    QPoint somewhereIn(const QRect& rect);
    // On a widget, where the window shows it.
    std::optional<QPoint> on(const QWidget* widget);
    // On sun k, where nothing is drawn in front of it.
    std::optional<QPoint> onSun(int k);
    bool isOnSun(QPoint p, int k) const;
    // On numeral k's drop target, off every sun that shows or may show again during a drag and
    // off the corner pictures: a place where a drop can only be a drop on that numeral.
    std::optional<QPoint> onNumeral(int k, int startSun);
    // The numeral whose such place p is, if it is one.
    std::optional<int> numeralAt(QPoint p, int startSun) const;
    // A few points, half of them on the dial.
    std::vector<QPoint> wanderingPath(const QWidget* dial);

    // The window rectangle of a dial rectangle.
    static QRect inWindow(QRect onDial);

private:
    const Form1& form_;
    std::mt19937& rng_;
};

}  // namespace quartigiro::monkey
