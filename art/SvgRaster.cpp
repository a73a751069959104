// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SvgRaster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quartigiro {

namespace {

// Both overloads differ only in how they load the renderer, then share one drawing path, so file
// and bytes give the same pixels.
QImage rasterise(QSvgRenderer& renderer, QSize deviceSize) {
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    // QImage starts with uninitialised memory; unfilled, whatever the SVG leaves unpainted would
    // show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    // Detaches the painter first, since returning may move the image while the painter still
    // lives.
    painter.end();
    return image;
}

}  // namespace

QImage rasteriseSvg(const QString& svgPath, QSize deviceSize) {
    QSvgRenderer renderer(svgPath);
    return rasterise(renderer, deviceSize);
}

QImage rasteriseSvg(const QByteArray& svg, QSize deviceSize) {
    QSvgRenderer renderer(svg);
    return rasterise(renderer, deviceSize);
}

}  // namespace quartigiro
