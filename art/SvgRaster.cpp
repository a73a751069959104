#include "SvgRaster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quartigiro {

QImage rasteriseSvg(const QString& svgPath, QSize deviceSize) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    painter.end();
    return image;
}

}  // namespace quartigiro
