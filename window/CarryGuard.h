// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace quartigiro {

class DragController;
class KeyboardController;

// Keeps a carried sun in the player's hand until a drop or a deliberate put-back, however it is
// carried: dragged with the mouse or a finger, with two clicks or taps, or with the arrow keys.
//
// Meanwhile the other mouse buttons, the wheel and the keys that open a context menu (Menu,
// Shift+F10) do nothing: they never reach the window, so no menu or popup opens and takes the
// pointer or the keys away from the carry, and no control takes the focus from the dial. A second
// finger already does nothing, as Qt makes the mouse of the first alone.
//
// Whatever takes the carry away from the window all the same puts the sun back exactly as Escape
// does (the same operation of the game, the same sentence and sound), and the pointer is the
// arrow again: another window given the keys, the window hidden or minimised, the left button's
// release lost to the window manager or another program (seen as a fresh left press while the
// sun is still held by the button).
//
// The window that matters is the top-level one the game's window sits in (its own, or a
// classroom's kiosk), looked up at each event, as the game's window may be taken in after this
// starts.
class CarryGuard : public QObject {
    Q_OBJECT

public:
    // Watches every event on its way to `form`'s top-level window and its controls. Must not
    // outlive the game the controllers play: it puts a sun back as the window hides. Once either
    // controller is gone (the window being taken down) nothing is carried any more.
    CarryGuard(QWidget& form, QWidget& dial, DragController& drag, KeyboardController& keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool carrying() const;
    bool heldByButton() const;
    bool inWindow(const QObject* receiver) const;
    bool takesAway(const QObject* watched, const QEvent* event) const;
    bool keeps(QEvent* event);
    static bool opensMenu(const QKeyEvent& key);
    void putBack();

    QWidget& form_;
    QWidget& dial_;
    QPointer<DragController> drag_;
    QPointer<KeyboardController> keys_;
};

}  // namespace quartigiro
