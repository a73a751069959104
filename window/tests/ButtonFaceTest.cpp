// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Runs on screens scaled 1x, 1.5x and 2x (QT_SCALE_FACTOR): the buttons' faces are their exact
// colours inside a crisp 3D border at every scale, and so is the dial's sunken frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "WindowFixture.h"

namespace quartigiro {
namespace {

struct Button {
    const char* name;
    QColor face;
    friend std::ostream& operator<<(std::ostream& out, const Button& b) { return out << b.name; }
};

class ButtonFace : public testing::WindowFixture, public ::testing::WithParamInterface<Button> {
protected:
    static qreal scale() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }
    // The width of one line of the border, in device pixels.
    static int line() { return std::max(1, static_cast<int>(std::lround(scale()))); }

    QPushButton* button() { return control<QPushButton>(GetParam().name); }

    QImage shot() {
        const QImage image = button()->grab().toImage();
        EXPECT_EQ(image.devicePixelRatio(), scale());
        return image;
    }

    // Inside the border, in device pixels.
    QRect face(const QImage& image) const {
        return image.rect().adjusted(2 * line(), 2 * line(), -2 * line(), -2 * line());
    }

    // Where the caption may draw, in device pixels: its text box with a pixel to spare.
    QRect caption() {
        const QRect box = button()->fontMetrics().boundingRect(button()->rect(), Qt::AlignCenter,
                                                               button()->text());
        const QRectF device(QRectF(box.adjusted(-1, -1, 2, 2)).topLeft() * scale(),
                            QRectF(box.adjusted(-1, -1, 2, 2)).bottomRight() * scale());
        return device.toAlignedRect();
    }

    // The pixels inside the border, off the caption, that are not the face's colour.
    int offFace(const QImage& image, const QColor& colour) {
        const QRect text = caption();
        int count = 0;
        const QRect inside = face(image);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (!text.contains(x, y) && image.pixelColor(x, y) != colour) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The colours of the middle of each edge: top, left, bottom, right; `depth` lines in.
    std::array<QColor, 4> edges(const QImage& image, int depth) const {
        const int in = depth * line();
        const int last = image.width() - 1 - in;
        const int bottom = image.height() - 1 - in;
        return {image.pixelColor(image.width() / 2, in), image.pixelColor(in, image.height() / 2),
                image.pixelColor(image.width() / 2, bottom),
                image.pixelColor(last, image.height() / 2)};
    }
};

const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
const QColor kGrey(128, 128, 128);

TEST_P(ButtonFace, IsItsExactColourFromEdgeToEdgeInsideTheBorder) {
    ASSERT_FALSE(button()->hasFocus());
    const QImage image = shot();
    EXPECT_EQ(image.size(), (QSizeF(button()->size()) * scale()).toSize());
    EXPECT_EQ(offFace(image, GetParam().face), 0);
    // The face runs right up to the border, and the caption is there.
    EXPECT_EQ(image.pixelColor(2 * line(), 2 * line()), GetParam().face);
    const QRect text = caption();
    int ink = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            ink += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20) << "a black caption";
}

TEST_P(ButtonFace, IsRaisedWhileUpAndSunkenWhilePressed) {
    const QImage up = shot();
    const std::array<QColor, 4> raised{kWhite, kWhite, kBlack, kBlack};
    const std::array<QColor, 4> raisedInside{GetParam().face, GetParam().face, kGrey, kGrey};
    EXPECT_EQ(edges(up, 0), raised);
    EXPECT_EQ(edges(up, 1), raisedInside);
    EXPECT_EQ(up.pixelColor(up.width() - 1, 0), kBlack) << "the dark edge owns the corner";

    press(middleOf(GetParam().name));
    ASSERT_TRUE(button()->isDown());
    const QImage down = shot();
    const std::array<QColor, 4> sunken{kBlack, kBlack, kWhite, kWhite};
    const std::array<QColor, 4> sunkenInside{kGrey, kGrey, GetParam().face, GetParam().face};
    EXPECT_EQ(edges(down, 0), sunken);
    EXPECT_EQ(edges(down, 1), sunkenInside);
    EXPECT_EQ(down.pixelColor(2 * line(), 2 * line()), GetParam().face);

    // Let go on the window's background: no click, and the button comes up again.
    moveTo({540, 340});
    release({540, 340});
    EXPECT_FALSE(button()->isDown());
    EXPECT_EQ(edges(shot(), 0), raised);
}

TEST_P(ButtonFace, ShowsAFocusMarkOnlyWithTheFocus) {
    const QImage unfocused = shot();
    ASSERT_EQ(offFace(unfocused, GetParam().face), 0);
    for (int tabs = 0; tabs < 3 && QApplication::focusWidget() != button(); ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(button()->hasFocus());
    const QImage focused = shot();
    // A dotted rectangle one line inside the border: dots down its left side, off the caption.
    const int x = 3 * line();
    int dots = 0;
    for (int y = x; y < focused.height() - x; ++y) {
        dots += focused.pixelColor(x, y) == kBlack ? 1 : 0;
    }
    EXPECT_GE(dots, (focused.height() - 2 * x) / 2 - line());
    EXPECT_LT(dots, focused.height() - 2 * x) << "dotted, not solid";
    EXPECT_EQ(edges(focused, 0), edges(unfocused, 0)) << "the border stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Design, ButtonFace,
                         ::testing::Values(Button{"Command1", {0, 255, 0}},
                                           Button{"Command2", {255, 255, 0}},
                                           Button{"Command3", {255, 0, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

class DialFrame : public testing::WindowFixture {
protected:
    QColor colour(QPalette::ColorRole role) const { return form.palette().color(role); }
};

TEST_F(DialFrame, IsASunkenPanelInTheWindowsColoursWithNoDevicePixelLeftOut) {
    QWidget* dial = control("Picture1");
    const QImage image = dial->grab().toImage();
    // Two logical pixels of frame on every side, in device pixels: the outer half dark above and
    // on the left, light below and on the right; the inner half black and a lighter grey.
    const int frame = static_cast<int>(std::lround(2 * image.devicePixelRatio()));
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    struct Edge {
        const char* name;
        QPoint outermost;
        QPoint inward;
        QColor outer;
        QColor inner;
    };
    const Edge edges[] = {
        {"top", {middleX, 0}, {0, 1}, colour(QPalette::Dark), colour(QPalette::Shadow)},
        {"left", {0, middleY}, {1, 0}, colour(QPalette::Dark), colour(QPalette::Shadow)},
        {"bottom",
         {middleX, image.height() - 1},
         {0, -1},
         colour(QPalette::Light),
         colour(QPalette::Midlight)},
        {"right",
         {image.width() - 1, middleY},
         {-1, 0},
         colour(QPalette::Light),
         colour(QPalette::Midlight)},
    };
    for (const Edge& edge : edges) {
        for (int i = 0; i < frame; ++i) {
            const QColor c = image.pixelColor(edge.outermost + i * edge.inward);
            EXPECT_TRUE(c == edge.outer || c == edge.inner) << edge.name << " pixel " << i;
        }
        EXPECT_EQ(image.pixelColor(edge.outermost), edge.outer) << edge.name;
        EXPECT_EQ(image.pixelColor(edge.outermost + (frame - 1) * edge.inward), edge.inner)
            << edge.name;
    }
}

}  // namespace
}  // namespace quartigiro
