#pragma once

#include <optional>

#include "DragHandlers.h"

namespace quartigiro {

// A point in the window's client area, in logical pixels.
struct WindowPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(WindowPoint, WindowPoint) = default;
};

// The same point in the units `surface` receives it in (see SurfacePoint).
SurfacePoint positionIn(const ElementModel& model, Surface surface, WindowPoint p);

// The dial client point under window point p.
DialPoint dialPointAt(WindowPoint p);

// One drag of a sun, from the press of the left button to its release. It remembers only the
// dragged sun and the surface under the pointer; everything else lives in the element model.
class DragSession {
public:
    // A press of the left button on `surface`. Starts a drag when it is a visible sun with
    // automatic drag on and returns whether it did; nothing happens while a drag is on.
    bool press(const ElementModel& model, Surface surface);

    // The pointer is now at p, over `surface`. A surface being left gets a last DragOver at p
    // before the new one gets its first. Does nothing when no drag is on.
    void moveTo(Game& game, Surface surface, WindowPoint p);

    // The button was released at p, over `surface`: one DragDrop there, and the drag is over.
    void release(Game& game, Surface surface, WindowPoint p);

    // Ends a drag without a drop, as when the window loses the mouse.
    void cancel() { draggedSun_.reset(); }

    bool isActive() const { return draggedSun_.has_value(); }

    // The pointer during a drag: the dragged sun's current drag icon. Only while active.
    DragIcon pointer(const ElementModel& model) const;

private:
    std::optional<int> draggedSun_;
    Surface current_;
};

}  // namespace quartigiro
