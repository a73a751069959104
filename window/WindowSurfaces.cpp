// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "WindowSurfaces.h"

#include <QPushButton>

#include "DialGeometry.h"
#include "DialWidget.h"
#include "Form1.h"

namespace quartigiro {

// Asks Qt which visible child widget lies under the point and sorts it by pointer identity; only
// the dial needs a further hit test.
Surface surfaceAt(const Form1& form, QPointF windowPos) {
    const Form1Controls& c = form.controls();
    const QWidget* child = form.childAt(windowPos.toPoint());
    if (child == nullptr) {
        return {Surface::Kind::Form1};
    }
    // The lookup above rounds to whole pixels, but the hit test gets the unrounded window
    // position.
    if (child == c.Picture1) {
        return hitTest(form.game().elementi(), dialPointAt({static_cast<float>(windowPos.x()),
                                                            static_cast<float>(windowPos.y())}));
    }
    if (child == c.Command1 || child == c.Command2 || child == c.Command3) {
        return {Surface::Kind::Button};
    }
    // Also reached for a visible control lying over the dial, since childAt returns the topmost
    // widget.
    return {Surface::Kind::Panel};
}

}  // namespace quartigiro
