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

signals:
    // A drag ended with a drop on a numeral.
    void droppedOnNumeral();
    // A drag ended with a drop anywhere else.
    void droppedElsewhere();
    // Escape ended a drag: the sun is back on its start.
    void putBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPointF windowPos);
    void move(QPointF windowPos);
    void release(QPointF windowPos);
    void cancel();
    void putBackOnEscape();
    void showPointer();

    GameHost& host_;
    QWidget* dial_;
    QWidget* window_;
    SurfaceAt surfaceAt_;
    DragSession session_;
    std::optional<DragIcon> pointerShown_;
    qreal pointerRatio_ = 0;  // the pixel ratio pointerShown_ was drawn for
};

}  // namespace quartigiro
