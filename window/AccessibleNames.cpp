// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

#include <QLabel>
#include <QPushButton>

#include "DialWidget.h"
#include "PictureWidget.h"
#include "Translation.h"

namespace quartigiro {

AccessibleNames::AccessibleNames(const Form1Controls& controls, const Game& game, QObject* parent)
    : QObject(parent), controls_(controls), game_(game) {
    nameControls();
}

void AccessibleNames::nameControls() {
    const Form1Controls& c = controls_;
    c.Picture1->setAccessibleName(translated("AccessibleNames", "Quadrante dell'orologio"));
    const QString keys = translated(
        "AccessibleNames",
        "Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il "
        "sole sul numero. Esc: rimetti il sole al suo posto.");
    c.Picture1->setKeysDescription(keys);
    // The dial cannot be reached before GIOCA: its keys are told on the way to it.
    c.Command1->setAccessibleDescription(keys);
    c.imgAnti->setAccessibleName(translated("AccessibleNames", "Senso antiorario"));
    c.imgOrario->setAccessibleName(translated("AccessibleNames", "Senso orario"));
    // What a switch's scan offers, named apart from the question's own picture.
    c.imgScanAnti->setAccessibleName(translated("AccessibleNames", "Scelta: senso antiorario"));
    c.imgScanOrario->setAccessibleName(translated("AccessibleNames", "Scelta: senso orario"));
    c.imgHappy->setAccessibleName(translated("AccessibleNames", "Giusto: faccina contenta"));
    c.imgNo->setAccessibleName(translated("AccessibleNames", "Sbagliato: faccina triste"));
    nameCounters();
}

// A counter alone is a bare number: its name says what it counts.
void AccessibleNames::nameCounters() {
    const ElementModel& e = game_.elementi();
    const QString tenta = translated("AccessibleNames", "Tentativi: %1")
                              .arg(QString::fromStdString(e.lblTenta.caption));
    const QString punti = translated("AccessibleNames", "Punteggio: %1")
                              .arg(QString::fromStdString(e.lblPunti.caption));
    // The game may change without this number changing; a name that is still right is not set
    // again.
    if (controls_.lblTenta->accessibleName() != tenta) {
        controls_.lblTenta->setAccessibleName(tenta);
    }
    if (controls_.lblPunti->accessibleName() != punti) {
        controls_.lblPunti->setAccessibleName(punti);
    }
}

}  // namespace quartigiro
