// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DirectionPicture.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "SvgRaster.h"

namespace quartigiro {

namespace {

// The picture's design size, and the ring: the ellipse the arrow runs on, less half its stroke.
constexpr QSizeF kDesign{97, 88};
constexpr QPointF kRingCentre{48.5, 44};
constexpr qreal kRingInnerX = 43 - 4.1;
constexpr qreal kRingInnerY = 39.5 - 4.1;

// A line of the design's words: its type size in pixels and its baseline.
struct DesignLine {
    qreal pixelSize;
    qreal baseline;
};

struct DesignWords {
    QStringList words;
    std::vector<DesignLine> lines;
    QColor colour;
    QString svg;
};

// As the outlines in the pictures have them.
const DesignWords& designOf(Artwork direction) {
    static const DesignWords orario{{QStringLiteral("SENSO"), QStringLiteral("ORARIO")},
                                    {{12.5, 41}, {12.5, 56}},
                                    QColor(0x00, 0x8c, 0x00),
                                    QStringLiteral(":/art/orario.svg")};
    static const DesignWords antiorario{{QStringLiteral("SENSO"), QStringLiteral("ANTIORARIO")},
                                        {{12, 38}, {10.5, 52}},
                                        QColor(0x00, 0x50, 0xe6),
                                        QStringLiteral(":/art/antiorario.svg")};
    return direction == Artwork::Antiorario ? antiorario : orario;
}

// The words are set as outlines, as the design's are: DejaVu Sans Bold at a large size, its
// shapes scaled to the line's own size.
constexpr int kOutlineSize = 100;

const QFont& type() {
    static const QFont font = [] {
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setPixelSize(kOutlineSize);
        bold.setBold(true);
        bold.setHintingPreference(QFont::PreferNoHinting);
        return bold;
    }();
    return font;
}

// A line of words as it lies on the picture, at `pixelSize`.
struct Set {
    qreal width;
    qreal capHeight;
};

Set setAt(const QString& words, qreal pixelSize) {
    const QFontMetricsF metrics(type());
    const qreal scale = pixelSize / kOutlineSize;
    return {metrics.horizontalAdvance(words) * scale, metrics.capHeight() * scale};
}

// Where each line of `count` lines goes: its size and baseline, the block's middle where the
// design's is, and lines as far apart as the design's.
struct Placed {
    qreal pixelSize;
    qreal baseline;
};

std::vector<Placed> place(const DesignWords& design, int count) {
    const DesignLine& first = design.lines.front();
    const DesignLine& last = design.lines.back();
    const qreal spacing = last.baseline - first.baseline;
    const qreal capHeight = setAt(QString(), first.pixelSize).capHeight;
    const qreal middle = (first.baseline - capHeight + last.baseline) / 2;
    const qreal firstBaseline = middle - (spacing * (count - 1) - capHeight) / 2;
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i) {
        const DesignLine& rank =
            design
                .lines[std::min<std::size_t>(static_cast<std::size_t>(i), design.lines.size() - 1)];
        placed.push_back({rank.pixelSize, firstBaseline + spacing * i});
    }
    return placed;
}

// The ring's inner width at `height` pixels above or below its centre.
qreal ringWidthAt(qreal height) {
    const qreal across = 1 - (height * height) / (kRingInnerY * kRingInnerY);
    return across > 0 ? 2 * kRingInnerX * std::sqrt(across) : 0;
}

QImage drawWithWords(const DesignWords& design, const QStringList& words, QSize deviceSize) {
    QFile file(design.svg);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The arrow alone: the design's words are the picture's group "words".
    QByteArray svg = file.readAll();
    static const QRegularExpression designWords(QStringLiteral("<g id=\"words\".*?</g>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    svg = QString::fromUtf8(svg).remove(designWords).toUtf8();
    QImage image = rasteriseSvg(svg, deviceSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(design.colour);
    const qreal toDevice = deviceSize.width() / kDesign.width();
    const std::vector<Placed> placed = place(design, static_cast<int>(words.size()));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Placed& line = placed[static_cast<std::size_t>(i)];
        const qreal width = setAt(words[i], line.pixelSize).width;
        QPainterPath outline;
        outline.addText(0, 0, type(), words[i]);
        painter.save();
        painter.scale(toDevice, toDevice);
        painter.translate(kRingCentre.x() - width / 2, line.baseline);
        painter.scale(line.pixelSize / kOutlineSize, line.pixelSize / kOutlineSize);
        painter.drawPath(outline);
        painter.restore();
    }
    painter.end();
    return image;
}

}  // namespace

QStringList designWords(Artwork direction) {
    return designOf(direction).words;
}

QPixmap directionPixmap(Artwork direction, const QStringList& words, QSize logicalSize,
                        qreal devicePixelRatio) {
    const DesignWords& design = designOf(direction);
    if (words == design.words) {
        return artworkPixmap(direction, logicalSize, devicePixelRatio);
    }
    const QString key = QStringLiteral("quartigiro/words/%1/%2/%3x%4@%5")
                            .arg(static_cast<int>(direction))
                            .arg(words.join(u'\n'))
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    return keptPicture(key, [&] {
        const QSize deviceSize(
            static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
            static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
        QImage image = drawWithWords(design, words, deviceSize);
        image.setDevicePixelRatio(devicePixelRatio);
        return QPixmap::fromImage(std::move(image));
    });
}

qreal roomForWords(Artwork direction, const QStringList& words) {
    const DesignWords& design = designOf(direction);
    const std::vector<Placed> placed = place(design, static_cast<int>(words.size()));
    qreal room = kDesign.width();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Placed& line = placed[static_cast<std::size_t>(i)];
        const Set set = setAt(words[i], line.pixelSize);
        // The line's farthest edge from the ring's centre: its capitals' top or its baseline.
        const qreal reach = std::max(std::abs(line.baseline - set.capHeight - kRingCentre.y()),
                                     std::abs(line.baseline - kRingCentre.y()));
        room = std::min(room, ringWidthAt(reach) - set.width);
    }
    return room;
}

}  // namespace quartigiro
