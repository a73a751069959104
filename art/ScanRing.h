// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>
#include <cstdint>
#include <optional>

class QPainter;
class QWidget;

namespace quartigiro {

// The highlight a switch's scan puts on the item it has reached: a thick ring a little way out
// from the item, black with a white core, which a child with low vision sees at once on every
// colour of the window. Its sizes are logical pixels, so it grows with the screen's scale as the
// pictures do. Each control that may wear it (the dial, the instruction frame) holds one, so that
// every ring looks the same and a ring that moves repaints only what it leaves and what it
// covers.
class ScanRing {
public:
    enum class Shape : std::uint8_t { Round, Rounded };

    // The ring is this far out from the item, and this wide.
    static constexpr qreal kGap = 2;
    static constexpr qreal kWidth = 8;

    // Puts the ring around `around`, in `widget`'s logical pixels, or takes it away (nothing).
    void place(QWidget& widget, std::optional<QRectF> around, Shape shape);
    bool shown() const { return around_.has_value(); }
    // Draws it, where there is one, with the painter as the widget gave it; leaves the painter
    // as it was.
    void draw(QPainter& painter) const;

private:
    QRect bounds() const;

    std::optional<QRectF> around_;
    Shape shape_ = Shape::Round;
};

}  // namespace quartigiro
