#pragma once

// Which operation of the game each surface stands for when the dragged sun passes over it or is
// dropped on it. The surfaces only translate; what a drag does is the game's.

#include "Game.h"
#include "Surface.h"

namespace quartigiro {

// A pointer position in the units of the surface it is given to: dial client pixels for
// Picture1, window client pixels for Form1, twips from the top-left corner for a numeral target.
// Other surfaces ignore it.
struct SurfacePoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(SurfacePoint, SurfacePoint) = default;
};

// The pointer entered, moved over or left `surface` during a drag; all three act alike. Over a
// sun, a corner picture, a panel or a button nothing changes.
void dragOver(Game& game, Surface surface, SurfacePoint position);

// The drag ended over `surface`. A drop on a numeral hands it to the rules; a drop on the dial,
// the background or a panel puts the sun back and shows the sad face without touching the
// score; a drop on a button only hides the green hand; a drop on a sun does nothing.
void dragDrop(Game& game, Surface surface);

}  // namespace quartigiro
