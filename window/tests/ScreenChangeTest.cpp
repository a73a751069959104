// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Runs on two screens side by side, the second at twice the pixel ratio of the first
// (two-screens.json), as a laptop with a large monitor beside it.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>

#include "Artwork.h"
#include "WindowFixture.h"
#include "WindowFrame.h"

namespace quartigiro {
namespace {

class ScreenChange : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        moveToScreen("plain");
    }

    // Qt lists the screens in an order of its own: they are found by name.
    static QScreen* screenNamed(const char* name) {
        for (QScreen* candidate : QGuiApplication::screens()) {
            if (candidate->name() == QLatin1String(name)) {
                return candidate;
            }
        }
        return nullptr;
    }

    void moveToScreen(const char* name) {
        QScreen* screen = screenNamed(name);
        ASSERT_NE(screen, nullptr) << name;
        form.windowHandle()->setScreen(screen);
        form.move(screen->geometry().topLeft() + QPoint(40, 40));
        QCoreApplication::processEvents();
    }
};

TEST_F(ScreenChange, MovedToAScreenOfAnotherScaleMidDragTheDragGoesOnDrawnForTheNewScreen) {
    ASSERT_EQ(form.devicePixelRatioF(), 1.0);
    ask(1, 0);  // clockwise from 12: the answer is 3
    press(middleOfSun(0));
    moveTo(onDial(200, 100));
    ASSERT_FALSE(e().Image1[0].visible);

    moveToScreen("double");
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    moveTo(onDial(120, 200));
    EXPECT_EQ(e().lnDopo.end, (DialPoint{120, 200})) << "the green hand still follows";
    const QCursor* pointer = QGuiApplication::overrideCursor();
    ASSERT_NE(pointer, nullptr) << "the drag ended with the move";
    EXPECT_EQ(pointer->pixmap().size(), QSize(64, 64)) << "the pointer is as large as a sun";

    release(middleOfNumeral(3));
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(e().imgHappy.visible);

    // The dial drawn for the new screen, not the old drawing blown up: the box of the 9, which
    // nothing covers.
    const QRect nine(2 * 16, 2 * 144, 2 * 33, 2 * 41);
    const QImage onScreen = form.grab().toImage().copy(nine.translated(2 * 10, 2 * 10));
    const QImage sharp = artworkPixmap(Artwork::Dial, {324, 328}, 2).toImage().copy(nine);
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              sharp.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ScreenChange, BackOnThePlainScreenThePointerShrinksAgain) {
    moveToScreen("double");
    ask(0, 6);
    press(middleOfSun(6));
    moveTo(onDial(200, 100));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(64, 64));
    moveToScreen("plain");
    moveTo(onDial(210, 100));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
    release(onDial(210, 100));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Centred on the primary screen, a window that opens on the other one would jump across as soon
// as the window manager had framed it.
TEST_F(ScreenChange, AWindowIsCentredOnTheScreenItOpensOn) {
    for (const char* name : {"double", "plain"}) {
        QScreen* screen = screenNamed(name);
        ASSERT_NE(screen, nullptr) << name;
        QWidget window;
        window.resize(300, 200);
        window.setScreen(screen);
        settleOnDesktop(window);
        const QPoint offCentre = window.geometry().center() - screen->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 1) << name;
    }
}

}  // namespace
}  // namespace quartigiro
