// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Draws one SVG picture at one size in device pixels, ahead of time, for the program to show
// without drawing it at start-up:
//
//     prerender_picture <input.svg> <width> <height> <output>
//
// The output is the bare pixels, row after row, as the program holds them in memory (one 32-bit
// word per pixel in this machine's byte order): compiled in uncompressed, they are shown straight
// from the program's file, with nothing to decode. The output's extension names the format:
// ".argb32" for premultiplied ARGB32, ".rgb32" for a picture with no transparent pixel at all,
// which the program then shows as it is, with no look for transparency and no copy. The words are
// the same in both, since an opaque premultiplied pixel is already 0xffRRGGBB.

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "SvgRaster.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "prerender_picture: %s\n", qPrintable(message));
    return 1;
}

// A whole number of pixels from 1 to 4096, or 0.
int pixelsIn(const QString& text) {
    bool isNumber = false;
    const int pixels = text.toInt(&isNumber);
    return isNumber && pixels >= 1 && pixels <= 4096 ? pixels : 0;
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(),
                         [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.size() != 5) {
        return fail(
            QStringLiteral("usage: prerender_picture <input.svg> <width> <height> <output>"));
    }
    const QSize size(pixelsIn(args.at(2)), pixelsIn(args.at(3)));
    if (size.isEmpty()) {
        return fail(
            QStringLiteral("width and height must be whole numbers of pixels from 1 to 4096"));
    }
    const QImage image = quartigiro::rasteriseSvg(args.at(1), size);
    if (image.isNull()) {
        return fail(QStringLiteral("cannot read '%1' as SVG").arg(args.at(1)));
    }
    if (args.at(4).endsWith(QStringLiteral(".rgb32")) && !isOpaque(image)) {
        return fail(
            QStringLiteral("'%1' has transparent pixels: write it as .argb32").arg(args.at(1)));
    }
    QSaveFile output(args.at(4));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
    }
    // Rows of 32-bit words, so a row is exactly width * 4 bytes, with no padding.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (output.write(row, qint64(image.width()) * 4) != qint64(image.width()) * 4) {
            return fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
        }
    }
    return output.commit() ? 0 : fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
}
