// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Renders one SVG file to a square PNG, for the icon sizes a desktop theme looks up by pixel size.
//
//     render_icon <input.svg> <size> <output.png>
//
// It runs during the build, often on a machine with no display. Drawing an SVG into a QImage needs
// no QGuiApplication, hence no platform plugin and no display; only text would need one, for the
// font database, and an application icon carries none.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "SvgRaster.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "render_icon: %s\n", qPrintable(message));
    return 1;
}

bool hasVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.size() != 4) {
        return fail(QStringLiteral("usage: render_icon <input.svg> <size> <output.png>"));
    }
    const QString& input = args.at(1);
    const QString& output = args.at(3);
    bool isNumber = false;
    const int size = args.at(2).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 4096) {
        return fail(QStringLiteral("size must be a whole number of pixels from 1 to 4096, not '%1'")
                        .arg(args.at(2)));
    }

    const QImage image = quartigiro::rasteriseSvg(input, QSize(size, size));
    if (image.isNull()) {
        return fail(QStringLiteral("cannot read '%1' as SVG").arg(input));
    }
    // Qt's SVG renderer skips what it does not support instead of failing; an empty result is the
    // only sign of that, and an invisible icon would otherwise ship unnoticed.
    if (!hasVisiblePixel(image)) {
        return fail(QStringLiteral("'%1' rendered to a fully transparent image").arg(input));
    }
    if (!image.save(output, "PNG")) {
        return fail(QStringLiteral("cannot write '%1'").arg(output));
    }
    return 0;
}
