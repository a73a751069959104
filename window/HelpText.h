// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace quartigiro {

// The help shown at the bottom of the window, in UTF-8, as the game's model holds it; the window
// shows its translation (context "Form1"). Its double blanks are part of the text as written,
// and it has no final full stop.
inline constexpr char kHelpText[] = QT_TRANSLATE_NOOP(
    "Form1",
    "Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. "
    "In alto a destra compare la consegna: devi sempre ruotare la lancetta di un "
    "quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre "
    "volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto "
    "sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. "
    "Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo "
    "posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. "
    "Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro "
    "tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi "
    "AGGIORNA, per uscire premi ESCI");

}  // namespace quartigiro
