// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

// Where everything on the dial lies, in pixels of the dial's client area, and which element a
// point on the dial belongs to.

#include "ElementModel.h"
#include "Surface.h"

namespace quartigiro {

// An axis-aligned rectangle; it holds the points with left <= x < left + width and
// top <= y < top + height.
struct DialRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    constexpr bool contains(DialPoint p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
    friend constexpr bool operator==(DialRect, DialRect) = default;
};

namespace dial {

// The dial Picture1 sits at (8, 8) in the window: a 2 px frame around a 324 x 328 client area.
inline constexpr int kLeft = 8;
inline constexpr int kTop = 8;
inline constexpr int kFrame = 2;
inline constexpr int kClientWidth = 324;
inline constexpr int kClientHeight = 328;
inline constexpr int kWidth = kClientWidth + 2 * kFrame;
inline constexpr int kHeight = kClientHeight + 2 * kFrame;
// The dial's client area, where dial points are measured from, starts at (10, 10) in the window.
inline constexpr int kClientLeft = kLeft + kFrame;
inline constexpr int kClientTop = kTop + kFrame;

// Suns and corner pictures are 32 x 32.
inline constexpr int kPictureSize = 32;

// Both hands are 4 px wide and run from kDialCentre to their free end.
inline constexpr float kHandWidth = 4;

// The hub Shape1, a 17 px disc at a place that is not on whole pixels (2300, 2380 twips).
inline constexpr DialRect kHub{2300.0f / 15, 2380.0f / 15, 17, 17};

// Twips per pixel at the design density.
inline constexpr float kTwipsPerPixel = 15;

}  // namespace dial

// The dial client point under window point p, and back.
constexpr DialPoint dialPointAt(WindowPoint p) {
    return {p.x - static_cast<float>(dial::kClientLeft),
            p.y - static_cast<float>(dial::kClientTop)};
}
constexpr WindowPoint windowPointAt(DialPoint p) {
    return {p.x + static_cast<float>(dial::kClientLeft),
            p.y + static_cast<float>(dial::kClientTop)};
}

// Where dial point p lies over `target`, as the target reports it: in twips from its top-left
// corner, at the design density.
constexpr TwipsPoint twipsOver(const NumeralTarget& target, DialPoint p) {
    return {(p.x - static_cast<float>(target.left)) * dial::kTwipsPerPixel,
            (p.y - static_cast<float>(target.top)) * dial::kTwipsPerPixel};
}

DialRect rectOf(const DialPicture& picture);
DialRect rectOf(const NumeralTarget& target);
// The smallest rectangle holding every pixel a stretch of hand from a to b touches: half the pen's
// width on every side, which holds its flat ends at any angle, and a pixel of antialiasing.
DialRect rectAround(DialPoint a, DialPoint b);
// The same for a whole hand, whatever its end.
DialRect rectOf(const Hand& hand);

// The element that receives the mouse and the drag at a point of the dial's client area: the
// front-most visible one among Image3, Image2, the suns (Image1(11) in front) and the numeral
// targets; Picture1 itself where there is none. Hands, the hub and hidden elements never
// receive anything, so a numeral under a hand still catches its drop.
Surface hitTest(const ElementModel& model, DialPoint p);

}  // namespace quartigiro
