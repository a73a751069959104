// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace quartigiro {

// The keyboard-focus mark, the same for every control of the game: when it shows, what it
// follows and how it looks.
//
// The rule: the control with the focus wears it while the player's last input in its window was a
// key. A press of the mouse, a finger or a pen hides every mark until the next key, so a mouse
// player never sees one, and a keyboard player always sees where the keys go.
bool showsFocusMark(const QWidget& control);

// The game's keyboard-focus mark: square dots with gaps as wide along the inside of `area`,
// `inset` dots in from its edges. `area` is in the logical pixels of the painter's device, and a
// dot is `dot` logical pixels wide. The mark is laid out in the device's own pixels, a dot being
// a whole number of them, so that at 1.5x as at 2x every dot is whole and sharp; the painter is
// left as it was given.
void drawFocusMark(QPainter& painter, const QRect& area, int dot, int inset, const QColor& ink);

// What the rule follows: for one window, whether the player's last input there was a key or a
// press, kept as the window attribute Qt::WA_KeyboardFocusChange, which Qt itself sets when a key
// moves the focus. A control whose mark changes is repainted.
class FocusMark : public QObject {
    Q_OBJECT

public:
    // Watches every key and press on its way to the top-level window `window` is shown in, or one
    // of its controls; lives as long as `window`.
    explicit FocusMark(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(const QObject* receiver) const;
    void setFromKeyboard(bool fromKeyboard);

    QWidget& window_;
};

}  // namespace quartigiro
