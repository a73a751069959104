// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quartigiro {

// The one way the game turns an SVG picture into pixels: premultiplied ARGB32, antialiased,
// stretched to `deviceSize`. The build uses it to draw pictures ahead of time and the program to
// draw the rest, so a picture drawn ahead of time is the very picture the program would draw.
// Needs no QGuiApplication (the pictures carry no text). A null image if `svgPath` is no SVG.
QImage rasteriseSvg(const QString& svgPath, QSize deviceSize);
// The same for the SVG's own bytes.
QImage rasteriseSvg(const QByteArray& svg, QSize deviceSize);

}  // namespace quartigiro
