// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace quartigiro {

// Every picture the game shows.
enum class Artwork { Dial, Sun, Cloud, Happy, Sad, Orario, Antiorario, Icon, Icon16 };

// The picture drawn at `logicalSize` for a screen of the given device pixel ratio, so that it is
// as sharp as the screen allows. Renders once for each picture, size and ratio; afterwards it
// is a cache look-up.
QPixmap artworkPixmap(Artwork artwork, QSize logicalSize, qreal devicePixelRatio);

// The window and application icon: the hand-tuned 16 px picture for small sizes, the scalable
// one for the rest.
QIcon applicationIcon();

}  // namespace quartigiro
