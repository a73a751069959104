/*
 * Passes a drag event on to the game operation that its surface stands for. Both functions are
 * stateless switches over surface.kind. The position goes on without conversion, so the caller
 * must give it in the surface's own units, and surface.index is read for numeral targets only.
 */
#include "DragHandlers.h"

namespace quartigiro {

void dragOver(Game& game, Surface surface, SurfacePoint position) {
    switch (surface.kind) {
        case Surface::Kind::Picture1:
            game.dragOverDial({position.x, position.y});
            break;
        case Surface::Kind::NumeralTarget:
            game.dragOverNumeral(surface.index, {position.x, position.y});
            break;
        case Surface::Kind::Form1:
            // Window coordinates are handed on as dial coordinates, as the game expects.
            game.dragOverBackground({position.x, position.y});
            break;
        case Surface::Kind::Sun:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
        case Surface::Kind::Button:
            break;
    }
}

void dragDrop(Game& game, Surface surface) {
    switch (surface.kind) {
        case Surface::Kind::NumeralTarget:
            game.rilascia(surface.index);
            break;
        case Surface::Kind::Picture1:
        case Surface::Kind::Form1:
        case Surface::Kind::Image2:
        case Surface::Kind::Image3:
        case Surface::Kind::Panel:
            game.dropOffTarget();
            break;
        case Surface::Kind::Button:
            game.dropOnButton();
            break;
        // No call is made here, so the game stays as the last dragOver left it, the green hand
        // included.
        case Surface::Kind::Sun:
            break;
    }
}

}  // namespace quartigiro
