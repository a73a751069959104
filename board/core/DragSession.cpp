#include "DragSession.h"

#include "DialGeometry.h"

namespace quartigiro {

DialPoint dialPointAt(WindowPoint p) {
    constexpr float kOffset = dial::kLeft + dial::kFrame;
    return {p.x - kOffset, p.y - kOffset};
}

SurfacePoint positionIn(const ElementModel& model, Surface surface, WindowPoint p) {
    switch (surface.kind) {
        case Surface::Kind::Picture1: {
            const DialPoint d = dialPointAt(p);
            return {d.x, d.y};
        }
        case Surface::Kind::NumeralTarget: {
            const DialPoint d = dialPointAt(p);
            const NumeralTarget& target = model.numeralTargets[surface.index];
            return {(d.x - static_cast<float>(target.left)) * dial::kTwipsPerPixel,
                    (d.y - static_cast<float>(target.top)) * dial::kTwipsPerPixel};
        }
        default:
            return {p.x, p.y};
    }
}

bool DragSession::press(const ElementModel& model, Surface surface) {
    if (isActive() || surface.kind != Surface::Kind::Sun) {
        return false;
    }
    const DialPicture& sun = model.Image1[surface.index];
    if (!sun.visible || !sun.automaticDrag) {
        return false;
    }
    draggedSun_ = surface.index;
    current_ = surface;
    return true;
}

void DragSession::moveTo(Game& game, Surface surface, WindowPoint p) {
    if (!isActive()) {
        return;
    }
    if (surface != current_) {
        dragOver(game, current_, positionIn(game.elementi(), current_, p));
        current_ = surface;
    }
    dragOver(game, surface, positionIn(game.elementi(), surface, p));
}

void DragSession::release(Game& game, Surface surface, WindowPoint p) {
    if (!isActive()) {
        return;
    }
    moveTo(game, surface, p);
    draggedSun_.reset();
    dragDrop(game, surface);
}

DragIcon DragSession::pointer(const ElementModel& model) const {
    return model.Image1[draggedSun_.value_or(0)].dragIcon;
}

}  // namespace quartigiro
