#include "DragHandlers.h"

namespace quartigiro {

namespace {

void putTheSunBack(Game& game) {
    ElementModel& e = game.elementi;
    e.Image1[game.stato.partenza].visible = true;
    e.imgNo.visible = true;
    e.imgHappy.visible = false;
    e.lnDopo.visible = false;
}

}  // namespace

void dragOver(Game& game, Surface surface, SurfacePoint position) {
    ElementModel& e = game.elementi;
    DialPicture& sun = e.Image1[game.stato.partenza];
    switch (surface.kind) {
        case Surface::Kind::Picture1:
            sun.visible = false;
            sun.dragIcon = e.Image3.dragIcon;
            e.lnDopo.visible = true;
            e.lnDopo.end = {position.x, position.y};
            break;
        case Surface::Kind::NumeralTarget: {
            // fattore is a little above 15 twips per pixel, so the hand's end falls slightly up
            // and left of the pointer, more so far from the target's corner.
            const NumeralTarget& target = e.numeralTargets[surface.index];
            e.lnDopo.visible = true;
            e.lnDopo.end = {position.x / game.stato.fattore + static_cast<float>(target.left),
                            position.y / game.stato.fattore + static_cast<float>(target.top)};
            break;
        }
        case Surface::Kind::Form1:
            // Window coordinates taken as dial coordinates: the end lands 10 px right of and
            // below the pointer, and the green hand keeps its visibility.
            sun.visible = true;
            sun.dragIcon = e.Image2.dragIcon;
            e.imgNo.visible = true;
            e.imgHappy.visible = false;
            e.lnDopo.end = {position.x, position.y};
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
            putTheSunBack(game);
            break;
        case Surface::Kind::Button:
            game.elementi.lnDopo.visible = false;
            break;
        case Surface::Kind::Sun:
            break;
    }
}

}  // namespace quartigiro
