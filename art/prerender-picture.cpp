// Draws one SVG picture at one size in device pixels, ahead of time, for the program to show
// without drawing it at start-up:
//
//     prerender_picture <input.svg> <width> <height> <output>
//
// The output is the bare pixels, row after row, as the program holds them in memory
// (premultiplied ARGB32, one 32-bit word per pixel in this machine's byte order): compiled in
// uncompressed, they are shown straight from the program's file, with nothing to decode.

#include <QSaveFile>
#include <QString>
#include <QStringList>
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
    QSaveFile output(args.at(4));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
    }
    // ARGB32 rows are whole words, so a row is exactly width * 4 bytes, with no padding.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (output.write(row, qint64(image.width()) * 4) != qint64(image.width()) * 4) {
            return fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
        }
    }
    return output.commit() ? 0 : fail(QStringLiteral("cannot write '%1'").arg(args.at(4)));
}
