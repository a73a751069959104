// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>
#include <array>

namespace quartigiro {

// A text that a software centre or a menu shows of the game: where it goes (the `{{key}}` that
// the AppStream data and the desktop entry's templates write it for), and its source text in the
// design's language. The catalogues translate it as they translate every other text of the game
// (context "Metadata"), so that each language's sentences live in its catalogue alone.
struct MetadataText {
    const char* key;
    const char* source;
};

// In the order they are written: a key given more than once (a description's paragraphs) is
// written once for each, in this order.
inline constexpr std::array kMetadataTexts{
    // AppStream: one line, no full stop at its end.
    MetadataText{"summary",
                 QT_TRANSLATE_NOOP("Metadata", "Ruota la lancetta di un quarto di giro")},
    MetadataText{"description",
                 QT_TRANSLATE_NOOP("Metadata",
                                   "Quartigiro è un gioco per bambini dai cinque ai sette anni che "
                                   "imparano a leggere l'orologio. Una lancetta rossa indica un "
                                   "numero con un sole: trascina il sole di un quarto di giro, in "
                                   "senso orario o antiorario come dice la figura.")},
    MetadataText{
        "description",
        QT_TRANSLATE_NOOP("Metadata",
                          "Se indovini guadagni un punto e vedi una faccina contenta; se "
                          "sbagli perdi un punto. Si gioca con il mouse, con un dito sullo "
                          "schermo o con la tastiera, e un lettore di schermo dice ogni "
                          "domanda e ogni risposta.")},
    MetadataText{
        "description",
        QT_TRANSLATE_NOOP("Metadata",
                          "Il gioco non chiede di leggere né di scrivere, non raccoglie "
                          "dati e non usa la rete. A scuola si prepara una volta per tutti: "
                          "senza suoni, in modalità chiosco o con il sole portato con due "
                          "clic.")},
    // A screenshot's caption: one sentence, no full stop at its end.
    MetadataText{"caption", QT_TRANSLATE_NOOP("Metadata",
                                              "La lancetta rossa indica l'8 e il sole aspetta di "
                                              "essere girato in senso orario")},
    MetadataText{
        "release-1.0.0",
        QT_TRANSLATE_NOOP("Metadata",
                          "La prima versione. Si gioca con il mouse, con un dito o con la "
                          "tastiera, anche con un lettore di schermo. Un secondo avvio porta "
                          "in primo piano la finestra del gioco già aperto.")},
    // The desktop entry: what kind of program it is, a line on what it does, and the words a
    // menu's search finds it by, each followed by a semicolon.
    MetadataText{"GenericName", QT_TRANSLATE_NOOP("Metadata", "Gioco dell'orologio")},
    MetadataText{"Comment",
                 QT_TRANSLATE_NOOP("Metadata",
                                   "Ruota la lancetta di un quarto di giro e impara a leggere "
                                   "l'orologio")},
    MetadataText{"Keywords",
                 QT_TRANSLATE_NOOP(
                     "Metadata", "orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;")},
};

}  // namespace quartigiro
