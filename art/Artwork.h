// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace quartigiro {

// Every picture the game shows.
enum class Artwork { Dial, Sun, Cloud, Happy, Sad, Orario, Antiorario, Icon, Icon16 };

// The picture drawn at `logicalSize` for a screen of the given device pixel ratio, so that it is
// as sharp as the screen allows. Renders once for each picture, size and ratio; afterwards it
// is a cache look-up.
QPixmap artworkPixmap(Artwork artwork, QSize logicalSize, qreal devicePixelRatio);

// The picture kept under `key`, drawn by `draw` the first time it is asked for. Every picture the
// game draws is kept, for the program's life: there are few (each picture at the sizes and
// scales the window shows it in, the direction pictures in each language shown), and Qt's own
// pixmap cache would arm a timer with its first picture that wakes an idle game every 30 s to
// trim it.
QPixmap keptPicture(const QString& key, const std::function<QPixmap()>& draw);

// The window and application icon: the hand-tuned 16 px picture for small sizes, the scalable
// one for the rest.
QIcon applicationIcon();

}  // namespace quartigiro
