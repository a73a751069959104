#pragma once

#include <QPalette>

namespace quartigiro {

// Every colour the window and its controls draw with, in every colour group. Set on the window,
// it leaves nothing for the desktop's palette, theme or colour scheme to fill in: the
// backgrounds are the design's pale greens, so everything drawn on them must be the design's
// too, or a dark theme turns the texts and lines near-white on pale green.
QPalette gamePalette();

}  // namespace quartigiro
