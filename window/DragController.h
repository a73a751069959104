// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "DragSession.h"
#include "GameHost.h"

class QWidget;

namespace quartigiro {

// Turns the mouse events of the dial into a drag of the sun: a press of the left button on a
// draggable sun starts it, moves and the release go to the drag session with the surface
// under the pointer, and the pointer shows the dragged sun's drag icon meanwhile. Qt sends the
// dial every move and the release until the button comes up, wherever the pointer goes, and it
// synthesises the same events from a finger on a touch screen.
//
// With two clicks, the dial holds the mouse from the pick-up to the put-down, so that with no
// button held the moves, over the whole window and beyond it, and the next click still come to
// it; a tap on a touch screen is a click.
class DragController : public QObject {
    Q_OBJECT

public:
    // What lies under a point of the window's client area.
    using SurfaceAt = std::function<Surface(QPointF windowPos)>;

    // `window` is the top-level window whose client coordinates the surfaces are found in. The
    // host must outlive the controller.
    DragController(GameHost& host, QWidget* dial, QWidget* window, SurfaceAt surfaceAt);
    ~DragController() override;

    bool isDragging() const { return session_.isActive(); }
    // Whether the sun follows the pointer with no button held: picked up with two clicks.
    bool followsWithoutButton() const { return session_.followsWithoutButton(); }

    // Whether a click picks the sun up and the next puts it down, instead of a drag. A sun being
    // carried is put back first.
    void setTwoClicks(bool on);

    // Ends a drag by putting the sun back on its start, as Escape does; the release that follows
    // finds no drag. Does nothing when no drag is on.
    void putSunBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPointF windowPos);
    void move(QPointF windowPos);
    void release(QPointF windowPos);
    void showPointer();
    void holdMouse();

    GameHost& host_;
    QWidget* dial_;
    QWidget* window_;
    SurfaceAt surfaceAt_;
    DragSession session_;
    std::optional<DragIcon> pointerShown_;
    qreal pointerRatio_ = 0;    // the pixel ratio pointerShown_ was drawn for
    bool mouseHeld_ = false;    // the dial holds the mouse for a two-click carry
    bool dialTracked_ = false;  // whether the dial tracked the mouse before it held it
};

}  // namespace quartigiro
