// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>
#include <QRgb>

namespace quartigiro {

// The design's own colours, each named by what it paints: whatever the game draws takes its
// colour from here, directly or through gamePalette(), which is built on them.
namespace colour {

inline constexpr QRgb kWindow = qRgb(192, 255, 192);   // the window and the frame behind
inline constexpr QRgb kHelpBox = qRgb(128, 255, 128);  // the help box's background
inline constexpr QRgb kRedText = qRgb(255, 0, 0);      // the frame's caption, "90° in", the score
inline constexpr QRgb kRedHand = qRgb(255, 0, 0);      // lnLunga and the hub Shape1
inline constexpr QRgb kGreenHand = qRgb(0, 255, 0);    // lnDopo
inline constexpr QRgb kGiocaFace = qRgb(0, 255, 0);    // the buttons' faces
inline constexpr QRgb kAggiornaFace = qRgb(255, 255, 0);
inline constexpr QRgb kEsciFace = qRgb(255, 0, 0);
// The highlight of a switch's scan, not the design's: a black ring with a white core shows on
// every colour of the window, the dial's yellow and red and the pale greens alike.
inline constexpr QRgb kScanRingEdge = qRgb(0, 0, 0);
inline constexpr QRgb kScanRingCore = qRgb(255, 255, 255);

}  // namespace colour

// Every colour the window and its controls draw with, in every colour group, the 3D edges of
// the buttons and of the dial's sunken frame among them. Set on the window, it leaves nothing
// for the desktop's palette, theme or colour scheme to fill in: the backgrounds are the
// design's pale greens, so everything drawn on them must be the design's too, or a dark theme
// turns the texts and lines near-white on pale green.
QPalette gamePalette();

}  // namespace quartigiro
