// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Runs with QT_SCALE_FACTOR=2: the window must be drawn at the screen's resolution, not blown
// up from a 1x drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "Artwork.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

bool isHubRed(const QColor& c) {
    return c.red() > 245 && c.green() < 10 && c.blue() < 10;
}
bool isDialYellow(const QColor& c) {
    return c.red() > 230 && c.green() > 170 && c.blue() < 200;
}

// The longest run of pixels along a row that are neither `inside` nor `outside`: the width of
// the soft edge between the two. Where an edge crosses a row steeply, as on these rows, drawing
// at the device's resolution leaves one soft pixel; a 1x drawing blown up leaves two or more.
template <typename Inside, typename Outside>
int softestEdge(const QImage& image, int y, int x0, int x1, Inside inside, Outside outside) {
    int longest = 0;
    int run = 0;
    for (int x = x0; x <= x1; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (inside(c) || outside(c)) {
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    return longest;
}

class HiDpi : public testing::WindowFixture {
protected:
    QImage shot() {
        const QImage image = form.grab().toImage();
        EXPECT_EQ(image.devicePixelRatio(), 2.0);
        return image;
    }
};

TEST_F(HiDpi, TheWindowIsGrabbedAtTwiceItsSize) {
    EXPECT_EQ(shot().size(), QSize(2 * 544, 2 * 481));
}

TEST_F(HiDpi, TheHubsEdgeIsSharp) {
    // The hub: a 17 px disc centred near (162, 167) on the dial; a row through its middle,
    // in device pixels, from the yellow on its left to the yellow on its right.
    const QImage image = shot();
    const int y = 2 * onDial(0, 167).y();
    const int edge = softestEdge(image, y, 2 * onDial(146, 0).x(), 2 * onDial(178, 0).x(), isHubRed,
                                 isDialYellow);
    EXPECT_LE(edge, 1);
    // Both the hub and the yellow around it are really on that row.
    EXPECT_TRUE(isHubRed(image.pixelColor(2 * onDial(162, 0).x(), y)));
    EXPECT_TRUE(isDialYellow(image.pixelColor(2 * onDial(148, 0).x(), y)));
}

TEST_F(HiDpi, TheNumeralsAreDrawnForTheScreenNotBlownUpFrom1x) {
    // The box of the 9 on the dial, (16, 144, 33, 41), with nothing drawn over it.
    const QRect nine(2 * 16, 2 * 144, 2 * 33, 2 * 41);
    const QImage onScreen = shot().copy(nine.translated(2 * onDial(0, 0)));
    const QImage sharp = artworkPixmap(Artwork::Dial, {324, 328}, 2).toImage().copy(nine);
    const QImage blownUp =
        artworkPixmap(Artwork::Dial, {324, 328}, 1).toImage().scaled(2 * 324, 2 * 328).copy(nine);
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              sharp.convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(onScreen.convertToFormat(QImage::Format_RGB32),
              blownUp.convertToFormat(QImage::Format_RGB32));
}

TEST_F(HiDpi, TheDragPointerIsDrawnForTheScreen) {
    ask(1, 0);
    press(middleOfSun(0));
    moveTo(onDial(200, 100));
    const QCursor* pointer = QGuiApplication::overrideCursor();
    ASSERT_NE(pointer, nullptr);
    // 64 pixels of drawing, held by the middle; the ratio it carries is the platform's to read
    // (pixel for pixel here and on X11, the output's scale on Wayland).
    EXPECT_EQ(pointer->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(pointer->hotSpot() * pointer->pixmap().devicePixelRatio(), QPoint(32, 32));
    release(onDial(200, 100));
}

}  // namespace
}  // namespace quartigiro
