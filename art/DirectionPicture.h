// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>

#include "Artwork.h"

namespace quartigiro {

// The direction pictures (Artwork::Orario, Artwork::Antiorario) with the words of a language in
// them. The design draws its Italian words into the picture itself, as outlines of DejaVu Sans
// Bold. Other words are set in their place: the arrow drawn without the design's, then each line
// in the same type, colour and size as the design's line of the same rank, centred across the
// ring, the block where the design's is. A translation too wide for the ring is made shorter,
// never smaller (roomForWords()).

// The design's own words of `direction`, one line each: "SENSO", "ORARIO".
QStringList designWords(Artwork direction);

// `direction` with `words` (one line each) in it, at `logicalSize` for a screen of the given
// device pixel ratio. With the design's own words it is the picture as drawn (artworkPixmap()).
QPixmap directionPixmap(Artwork direction, const QStringList& words, QSize logicalSize,
                        qreal devicePixelRatio);

// How much room `words` leave inside the ring of `direction`, in pixels of the picture at its
// design size (97 x 88): the least, over the lines, of the ring's width where the line lies less
// the line's width. Negative where a line does not fit.
qreal roomForWords(Artwork direction, const QStringList& words);

}  // namespace quartigiro
