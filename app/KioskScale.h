// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QSizeF>

namespace quartigiro {

// The scale at which `design` is as large as a screen of `screen` logical pixels allows, its
// proportions kept, times the scale the screen is already shown at. A little under the exact fit,
// so that rounding never takes a pixel row of the design off the screen. A kiosk is played at it,
// and a window whose scale was asked too large for the screen (ScreenFit).
double kioskScale(QSizeF screen, QSize design, double present);

}  // namespace quartigiro
