// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Artwork.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <cmath>
#include <utility>

#include "SvgRaster.h"

namespace quartigiro {

namespace {

// The picture's file name without ".svg", as the art folder has it.
QString pictureName(Artwork artwork) {
    switch (artwork) {
        case Artwork::Dial:
            return QStringLiteral("dial");
        case Artwork::Sun:
            return QStringLiteral("sun");
        case Artwork::Cloud:
            return QStringLiteral("cloud");
        case Artwork::Happy:
            return QStringLiteral("happy");
        case Artwork::Sad:
            return QStringLiteral("sad");
        case Artwork::Orario:
            return QStringLiteral("orario");
        case Artwork::Antiorario:
            return QStringLiteral("antiorario");
        case Artwork::Icon:
            return QStringLiteral("icon");
        case Artwork::Icon16:
            return QStringLiteral("icon-16");
    }
    return {};
}

QString svgPath(Artwork artwork) {
    return QStringLiteral(":/art/%1.svg").arg(pictureName(artwork));
}

// The pictures the first frame shows, drawn at build time at the sizes of the usual screens
// (`prerender_picture`): drawing them here costs more than a tenth of the start-up. The pixels are
// shown straight from the program's file; any other size is drawn from the SVG. A picture with no
// transparent pixel is stored as RGB32, so that Qt neither looks through it for transparency nor
// copies it to drop its alpha.
QImage prerendered(Artwork artwork, QSize deviceSize) {
    const qint64 bytesPerLine = qint64(deviceSize.width()) * 4;
    for (const auto& [extension, format] :
         {std::pair{"rgb32", QImage::Format_RGB32},
          std::pair{"argb32", QImage::Format_ARGB32_Premultiplied}}) {
        const QResource resource(QStringLiteral(":/prerendered/%1-%2x%3.%4")
                                     .arg(pictureName(artwork))
                                     .arg(deviceSize.width())
                                     .arg(deviceSize.height())
                                     .arg(QLatin1String(extension)));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
            resource.size() == bytesPerLine * deviceSize.height()) {
            // Read-only: whoever paints on it gets a copy.
            return QImage(resource.data(), deviceSize.width(), deviceSize.height(),
                          static_cast<qsizetype>(bytesPerLine), format);
        }
    }
    return {};
}

QPixmap render(Artwork artwork, QSize logicalSize, qreal devicePixelRatio) {
    const QSize deviceSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                           static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    QImage image = prerendered(artwork, deviceSize);
    const bool drawnAhead = !image.isNull();
    if (!drawnAhead) {
        image = rasteriseSvg(svgPath(artwork), deviceSize);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    // A picture drawn here is handed over whole. One drawn ahead is shown from the program's file
    // itself at a ratio of 1; giving it another ratio (above) has copied it once.
    return drawnAhead ? QPixmap::fromImage(image) : QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap artworkPixmap(Artwork artwork, QSize logicalSize, qreal devicePixelRatio) {
    const QString key = QStringLiteral("quartigiro/%1/%2x%3@%4")
                            .arg(static_cast<int>(artwork))
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    return keptPicture(key, [&] { return render(artwork, logicalSize, devicePixelRatio); });
}

QPixmap keptPicture(const QString& key, const std::function<QPixmap()>& draw) {
    // Never destroyed: a picture may still be shown while the program ends.
    static auto* const kept = new QHash<QString, QPixmap>;
    const auto found = kept->constFind(key);
    if (found != kept->constEnd()) {
        return *found;
    }
    return *kept->insert(key, draw());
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
