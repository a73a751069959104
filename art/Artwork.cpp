#include "Artwork.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

namespace quartigiro {

namespace {

QString resourcePath(Artwork artwork) {
    switch (artwork) {
        case Artwork::Dial:
            return QStringLiteral(":/art/dial.svg");
        case Artwork::Sun:
            return QStringLiteral(":/art/sun.svg");
        case Artwork::Cloud:
            return QStringLiteral(":/art/cloud.svg");
        case Artwork::Happy:
            return QStringLiteral(":/art/happy.svg");
        case Artwork::Sad:
            return QStringLiteral(":/art/sad.svg");
        case Artwork::Orario:
            return QStringLiteral(":/art/orario.svg");
        case Artwork::Antiorario:
            return QStringLiteral(":/art/antiorario.svg");
        case Artwork::Icon:
            return QStringLiteral(":/art/icon.svg");
        case Artwork::Icon16:
            return QStringLiteral(":/art/icon-16.svg");
    }
    return {};
}

QPixmap render(Artwork artwork, QSize logicalSize, qreal devicePixelRatio) {
    const QSize deviceSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                           static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(resourcePath(artwork));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap artworkPixmap(Artwork artwork, QSize logicalSize, qreal devicePixelRatio) {
    const QString key = QStringLiteral("quartigiro/%1/%2x%3@%4")
                            .arg(static_cast<int>(artwork))
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(artwork, logicalSize, devicePixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon applicationIcon() {
    QIcon icon;
    icon.addPixmap(artworkPixmap(Artwork::Icon16, {16, 16}, 1));
    // A title bar and a task switcher need no more; the desktop menu takes the installed icons.
    for (const int size : {32, 48}) {
        icon.addPixmap(artworkPixmap(Artwork::Icon, {size, size}, 1));
    }
    return icon;
}

}  // namespace quartigiro
