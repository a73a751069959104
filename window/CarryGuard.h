// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quartigiro {

class Form1;

// Keeps a carried sun in the player's hand until a drop or a deliberate put-back, however it is
// carried: dragged with the mouse or a finger, with two clicks or taps, or with the arrow keys.
//
// Meanwhile the other mouse buttons, the wheel and the keys that open a context menu (Menu,
// Shift+F10) do nothing: they never reach the window, so no menu or popup opens and takes the
// pointer or the keys away from the carry, and no control takes the focus from the dial. With
// switches, the right button on a stepped sun is switch 2, and goes to the switches alone
// (SwitchInput). A second finger already does nothing, as Qt makes the mouse of the first alone.
//
// Whatever takes the carry away from the window all the same puts the sun back exactly as Escape
// does (the same operation of the game, the same sentence and sound), and the pointer is the
// arrow again: another window given the keys, the window hidden or minimised, the left button's
// release lost to the window manager or another program (seen as a fresh left press while the
// sun is still held by the button).
//
// The window that matters is the top-level one the game's window sits in (its own, or a
// classroom's kiosk), looked up at each event, as the game's window may be taken in after this
// starts. Only the application sees these events early enough: a press of another button before
// it gives a control the focus or asks for a context menu, a key before the shortcuts are looked
// up for it, and the left press that shows a release was lost, on whichever control it lands.
class CarryGuard : public QObject {
    Q_OBJECT

public:
    // Watches every event on its way to `form`'s top-level window and its controls, and asks
    // `form`'s carry; lives no longer than `form`.
    explicit CarryGuard(Form1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(const QObject* receiver) const;
    bool takesAway(const QObject* watched, const QEvent* event) const;
    bool keeps(QEvent* event);
    static bool opensMenu(const QKeyEvent& key);
    void putBack();

    Form1& form_;
};

}  // namespace quartigiro
