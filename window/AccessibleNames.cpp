#include "AccessibleNames.h"

#include <QLabel>
#include <QPushButton>

#include "DialWidget.h"
#include "PictureWidget.h"

namespace quartigiro {

AccessibleNames::AccessibleNames(const Form1Controls& controls, GameHost& host)
    : QObject(&host), controls_(controls), game_(host.game()) {
    const Form1Controls& c = controls_;
    c.Picture1->setAccessibleName(QStringLiteral("Quadrante dell'orologio"));
    const QString keys = QStringLiteral(
        "Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il "
        "sole sul numero. Esc: rimetti il sole al suo posto.");
    c.Picture1->setKeysDescription(keys);
    // The dial cannot be reached before GIOCA: its keys are told on the way to it.
    c.Command1->setAccessibleDescription(keys);
    c.imgAnti->setAccessibleName(QStringLiteral("Senso antiorario"));
    c.imgOrario->setAccessibleName(QStringLiteral("Senso orario"));
    c.imgHappy->setAccessibleName(QStringLiteral("Giusto: faccina contenta"));
    c.imgNo->setAccessibleName(QStringLiteral("Sbagliato: faccina triste"));
    nameCounters();
    connect(&host, &GameHost::changed, this, &AccessibleNames::nameCounters);
}

// A counter alone is a bare number: its name says what it counts.
void AccessibleNames::nameCounters() {
    const ElementModel& e = game_.elementi();
    const QString tenta =
        QStringLiteral("Tentativi: %1").arg(QString::fromStdString(e.lblTenta.caption));
    const QString punti =
        QStringLiteral("Punteggio: %1").arg(QString::fromStdString(e.lblPunti.caption));
    if (controls_.lblTenta->accessibleName() != tenta) {
        controls_.lblTenta->setAccessibleName(tenta);
    }
    if (controls_.lblPunti->accessibleName() != punti) {
        controls_.lblPunti->setAccessibleName(punti);
    }
}

}  // namespace quartigiro
