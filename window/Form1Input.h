// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointF>
#include <memory>
#include <optional>

#include "Carry.h"

class QKeyEvent;
class QMouseEvent;

namespace quartigiro {

class CarryGuard;
class FocusMark;
class Form1;

// Everything the player does to the window, each made one named operation played through the
// window (Form1::play): the three buttons (GIOCA, AGGIORNA, ESCI), the link, the pointer over the
// bare background, and the sun carried with the mouse, a finger or the keys. Nothing here decides
// what a move comes to: the carry (Carry) and the game do.
//
// The window hands on its own mouse and key events, and those of the dial, which leaves them to
// it: Qt sends every move and the release to the dial that took the press until the button comes
// up, wherever the pointer goes, and it makes the same events of a finger on a touch screen. With
// two clicks the window holds the mouse from the pick-up to the put-down, so that with no button
// held the moves, over the whole window and beyond it, and the next click still come here.
// Meanwhile the pointer shows the carried sun's drag icon.
//
// Beside it, the carry guard (CarryGuard) keeps a carried sun from everything but a drop or a
// put-back.
class Form1Input : public QObject {
    Q_OBJECT

public:
    // Lives as long as `form`, or less.
    explicit Form1Input(Form1& form);
    ~Form1Input() override;

    // Whether a click picks the sun up and the next puts it down, instead of a drag. A sun being
    // carried is put back first.
    void setTwoClicks(bool on);

    // The window's own events (the dial's among them), in the window's coordinates.
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    // A key the focused control left to the window; whether it was the game's. Escape puts a
    // carried sun back wherever the keys are; the arrows, Enter and Space are the dial's, and act
    // only while it has the keys.
    bool key(const QKeyEvent& event);

    // After every play: the pointer shows what the carry says, and the window holds the mouse
    // while the sun follows it with no button held.
    void follow();

    // What lies under a point of the window's client area: the dial's own hit test on the dial,
    // a button or another control elsewhere, and the window background where there is no control
    // (and beyond the window's edge, which the pointer can only reach across it).
    Surface surfaceAt(QPointF windowPos) const;

private:
    void connectButtons();
    void connectLink();

    // The design's handlers, one per control and event.
    void command1Click();
    void command2Click();
    void lblSitoClick();

    void showPointer();
    void holdMouse();

    Form1& form_;
    // Both watch every event of the application, and go with the input, before the window's
    // controls and the game they read.
    std::unique_ptr<FocusMark> focusMark_;
    std::unique_ptr<CarryGuard> guard_;
    Carry::Way pointerWay_ = Carry::Way::Held;
    std::optional<DragIcon> pointerShown_;
    qreal pointerRatio_ = 0;  // the pixel ratio pointerShown_ was drawn for
    bool mouseHeld_ = false;  // the window holds the mouse for a two-click carry
};

}  // namespace quartigiro
