#include "Game.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Draw.h"

namespace quartigiro {

namespace {

// Counters stay at the 16-bit edge rather than wrap to the other sign.
std::int16_t saturatingAdd(std::int16_t value, int delta) {
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value + delta, kLowest, kHighest));
}

DialPoint topLeftOf(const Marker& marker) {
    return {static_cast<float>(marker.left), static_cast<float>(marker.top)};
}

}  // namespace

Game::Game(RandomSource& random) : random_(random) {}

void Game::aggiorna() {
    for (int k = 0; k < kPositions; ++k) {
        stato.segnati[k] = false;
        DialPicture& sun = elementi.Image1[k];
        sun.visible = false;
        sun.automaticDrag = true;
        sun.dragIcon = elementi.Image3.dragIcon;
    }
    elementi.lnDopo.visible = false;
}

void Game::estrai() {
    random_.reseed();
    stato.senso = drawSenso(random_.next());
    elementi.imgOrario.visible = stato.senso == 1;
    elementi.imgAnti.visible = stato.senso != 1;

    random_.reseed();
    stato.partenza = drawPartenza(random_.next());
    elementi.lnLunga.end = topLeftOf(elementi.Label1[stato.partenza]);
    elementi.lnLunga.visible = true;
    elementi.Image1[stato.partenza].visible = true;
}

void Game::risposta() {
    const int target = bersaglio(stato.senso, stato.partenza);
    if (stato.segnati[target]) {
        elementi.imgHappy.visible = true;
        elementi.imgNo.visible = false;
        elementi.Image1[target].visible = true;
        elementi.Image1[target].automaticDrag = false;
        // A sun left on its start numeral (dropped without crossing the bare dial) must not be
        // picked up again: every later drop in this question would be judged right once more.
        elementi.Image1[stato.partenza].automaticDrag = false;
        elementi.lnDopo.end = topLeftOf(elementi.Label1[target]);
        elementi.lnDopo.visible = true;
        stato.punti = saturatingAdd(stato.punti, +1);
    } else {
        elementi.imgNo.visible = true;
        elementi.imgHappy.visible = false;
        elementi.Image1[stato.partenza].visible = true;
        elementi.lnDopo.visible = false;
        stato.punti = saturatingAdd(stato.punti, -1);
    }
    elementi.lblPunti.caption = std::to_string(stato.punti);
}

void Game::rilascia(int n) {
    if (n < 0 || n >= kPositions) {
        return;
    }
    stato.segnati[n] = true;
    risposta();
}

void Game::gioca() {
    elementi.lnLunga.visible = false;
    aggiorna();
    elementi.imgHappy.visible = false;
    elementi.imgNo.visible = false;
    estrai();
    stato.tentativi = saturatingAdd(stato.tentativi, +1);
    elementi.lblTenta.caption = std::to_string(stato.tentativi);
}

void Game::azzera() {
    stato.tentativi = 0;
    stato.punti = 0;
    elementi.lblTenta.caption = std::to_string(stato.tentativi);
    elementi.lblPunti.caption = std::to_string(stato.punti);
    aggiorna();
    elementi.imgHappy.visible = false;
    elementi.imgNo.visible = false;
    elementi.lnLunga.visible = false;
    elementi.lnDopo.visible = false;
    elementi.imgOrario.visible = false;
    elementi.imgAnti.visible = false;
}

}  // namespace quartigiro
