// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace quartigiro {

// The scales the window can be played at, as a factor of the design's size: below the smallest a
// child cannot aim at a numeral, and beyond the largest no screen holds the design. Whether a
// scale within them fits the screen at hand is measured (fitToScreen).
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 16.0;
// The same for a font DPI, which Qt turns into a scale of 1/96 a dot, and which sizes the texts.
inline constexpr int kSmallestFontDpi = 48;
inline constexpr int kLargestFontDpi = 960;

// A scale factor as QT_SCALE_FACTOR has it: nothing where it is not a finite number within the
// range the window can be played at.
std::optional<double> playableScale(const QString& text);
// The same for each of QT_SCREEN_SCALE_FACTORS' factors ("2;1.5", or "HDMI-1=2;DP-1=1.5").
bool playableScreenScales(const QString& text);
// The same for QT_FONT_DPI, a whole number.
std::optional<int> playableFontDpi(const QString& text);

// A window's geometry as -qwindowgeometry has it, X11's WIDTHxHEIGHT+X+Y, the size or the place
// left out at will, a place from the right or the bottom with '-'; held within `available`, the
// part of the screen a window may take: a size larger than it shrunk to it, a place beyond it
// brought back so that the whole window, never smaller than `smallest`, is on it. Nothing where
// the geometry fits, or is one Qt would not read either.
std::optional<QString> geometryWithin(const QString& geometry, const QRect& available,
                                      QSize smallest);

// Before the QApplication is built, what the environment and the command line ask of the window's
// size, held to what the primary screen can show, each change named in one line on stderr: a
// scale factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) or font DPI (QT_FONT_DPI) that is no
// number the window can be played at is taken away; one with which the design does not fit the
// screen's free area is brought down, through QT_SCALE_FACTOR, to the scale at which it fits, as
// a kiosk's is worked out (kioskScale); a -qwindowgeometry larger than that area, or beyond it,
// is held within it. A kiosk's scale is the one at which the design is as large as the screen
// allows (kioskScale), whatever was asked. Qt reads each of these once, as it starts, and has no
// public way to change a screen's scale afterwards; so the screen is measured with a start of
// Qt's platform of its own, only where something was asked or a kiosk is played. `argv` is
// changed where the geometry is; the launcher's tokens in the environment are left as they were.
// Does nothing of the screen when none can be measured.
void fitToScreen(int argc, char* argv[], QSize design, bool kiosk);

}  // namespace quartigiro
