// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DialGeometry.h"

#include <algorithm>

namespace quartigiro {

// Turns pictures, numeral targets and stretches of hand into pixel rectangles on the dial, and
// finds the element under a point. The hit test rebuilds each rectangle it needs from the model,
// so a moved element needs no other update. It goes from front to back and the first match wins,
// which makes the order of the tests the stacking order.
DialRect rectOf(const DialPicture& picture) {
    return {static_cast<float>(picture.left), static_cast<float>(picture.top), dial::kPictureSize,
            dial::kPictureSize};
}

DialRect rectOf(const NumeralTarget& target) {
    return {static_cast<float>(target.left), static_cast<float>(target.top),
            static_cast<float>(target.width), static_cast<float>(target.height)};
}

DialRect rectAround(DialPoint a, DialPoint b) {
    // Half the pen plus a pixel of antialiasing on every side.
    constexpr float kMargin = dial::kHandWidth / 2 + 1;
    // The margin is 4 / 2 + 1 = 3, so a stretch from (10, 20) to (30, 20) gives left 7, top 17,
    // width 26 and height 6.
    const float left = std::min(a.x, b.x) - kMargin;
    const float top = std::min(a.y, b.y) - kMargin;
    const float right = std::max(a.x, b.x) + kMargin;
    const float bottom = std::max(a.y, b.y) + kMargin;
    return {left, top, right - left, bottom - top};
}

DialRect rectOf(const Hand& hand) {
    return rectAround(kDialCentre, hand.end);
}

Surface hitTest(const ElementModel& model, DialPoint p) {
    using Kind = Surface::Kind;
    if (model.Image3.visible && rectOf(model.Image3).contains(p)) {
        return {Kind::Image3};
    }
    if (model.Image2.visible && rectOf(model.Image2).contains(p)) {
        return {Kind::Image2};
    }
    // Counts down so that where suns overlap the higher index, which is in front, wins.
    for (int k = kPositions - 1; k >= 0; --k) {
        const DialPicture& sun = model.Image1[k];
        if (sun.visible && rectOf(sun).contains(p)) {
            return {Kind::Sun, k};
        }
    }
    for (int k = 0; k < kPositions; ++k) {
        if (rectOf(model.numeralTargets[k]).contains(p)) {
            return {Kind::NumeralTarget, k};
        }
    }
    return {Kind::Picture1};
}

}  // namespace quartigiro
