// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace quartigiro {

// Makes the desktop treat a top-level window as the game wants it: a frame the player can
// resize and minimise but not maximise, with the whole frame, title bar included, in the middle
// of the free area of the screen the window is on. The window is centred at once, and again
// wherever a frame is put around it later. Call it once, before the window is first shown; it
// lives as long as the window.
//
// X11: Qt already writes _MOTIF_WM_HINTS without the maximise function for a window without
// Qt::WindowMaximizeButtonHint, and window managers that honour them (icewm, xfwm4, mutter, kwin)
// leave maximise out of _NET_WM_ALLOWED_ACTIONS. Openbox reads only the resize and move bits of
// those hints and offers maximise to every resizable window; where the window manager still lists
// a maximise action after reading our hints, the window's size is fixed, which is the one thing
// every window manager takes as "cannot be maximised". The frame's size is known only once the
// window manager has put its frame around the window (_NET_FRAME_EXTENTS), so the window is
// centred again at that moment.
//
// Wayland: the compositor places windows and a client cannot move itself, so nothing is done
// about the place. xdg-shell has no request that takes maximise away, and Qt's own title bar
// (the bradient decoration) draws a maximise button for every window; the window goes back to
// its normal size whenever it finds itself maximised.
//
// Other platforms (offscreen, a bare X server without a window manager): nothing to do.
void settleOnDesktop(QWidget& window);

}  // namespace quartigiro
