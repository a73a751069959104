// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QResource>

#include "Artwork.h"
#include "DialGeometry.h"
#include "SvgRaster.h"

namespace quartigiro {
namespace {

const QString kFolder = QStringLiteral(":/prerendered/");

// A picture drawn at build time, as the program holds it; a null image if it is absent or not
// the size its name says.
QImage drawnAhead(const QString& file, QSize size, QImage::Format format) {
    const QResource resource(kFolder + file);
    if (!resource.isValid() || resource.size() != qint64(size.width()) * size.height() * 4) {
        return {};
    }
    return QImage(resource.data(), size.width(), size.height(), size.width() * 4, format);
}

TEST(PicturesDrawnAhead, AreToThePixelWhatTheProgramDrawsFromTheSvg) {
    const QStringList files = QDir(kFolder).entryList();
    ASSERT_FALSE(files.isEmpty());
    const QRegularExpression pattern(
        QStringLiteral("^([a-z0-9-]+)-(\\d+)x(\\d+)\\.(argb32|rgb32)$"));
    for (const QString& file : files) {
        const QRegularExpressionMatch name = pattern.match(file);
        ASSERT_TRUE(name.hasMatch()) << file.toStdString();
        const QSize size(name.captured(2).toInt(), name.captured(3).toInt());
        const QImage::Format format = name.captured(4) == QStringLiteral("rgb32")
                                          ? QImage::Format_RGB32
                                          : QImage::Format_ARGB32_Premultiplied;
        const QImage ahead = drawnAhead(file, size, format);
        ASSERT_FALSE(ahead.isNull()) << file.toStdString() << " is not " << size.width() << " x "
                                     << size.height() << " pixels";
        // As RGB32 a transparent pixel would show black: the words must be the very ones drawn.
        EXPECT_EQ(ahead.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  rasteriseSvg(QStringLiteral(":/art/%1.svg").arg(name.captured(1)), size))
            << file.toStdString();
    }
}

// Were the dial's sizes to change and these not with them, every start would draw them again.
TEST(PicturesDrawnAhead, AreThoseOfTheFirstFrameOnScreensAtOneAndTwoTimes) {
    for (const int ratio : {1, 2}) {
        const int picture = dial::kPictureSize * ratio;
        for (const QString& file : {QStringLiteral("dial-%1x%2.rgb32")
                                        .arg(dial::kClientWidth * ratio)
                                        .arg(dial::kClientHeight * ratio),
                                    QStringLiteral("sun-%1x%1.argb32").arg(picture),
                                    QStringLiteral("cloud-%1x%1.argb32").arg(picture)}) {
            EXPECT_TRUE(QResource(kFolder + file).isValid()) << file.toStdString();
        }
    }
}

// The icon is given to the window once the game is up; drawn then, its fills would wake the
// idle game 30 s later (art/CMakeLists.txt says how). Every size the window gets is drawn ahead.
TEST(PicturesDrawnAhead, AreTheWindowIconAtEverySizeTheWindowGetsIt) {
    const QList<QSize> sizes = applicationIcon().availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    for (const QSize& size : sizes) {
        const QString drawn =
            QStringLiteral("icon*-%1x%2.argb32").arg(size.width()).arg(size.height());
        EXPECT_FALSE(QDir(kFolder).entryList({drawn}).isEmpty()) << drawn.toStdString();
    }
}

}  // namespace
}  // namespace quartigiro
