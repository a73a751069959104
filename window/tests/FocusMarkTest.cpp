// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Runs on screens scaled 1x, 1.5x and 2x (QT_SCALE_FACTOR): a focus mark shows only after a key,
// on the dial as on every other control, and the dial's is made of whole device pixels of one ink.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "DialGeometry.h"
#include "DialWidget.h"
#include "FocusMark.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

class FocusMarkTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The dial takes the focus with a question; GIOCA clicked with the mouse marks nothing.
        ask(1, 2);
        ASSERT_TRUE(dial()->hasFocus());
        unmarked_ = shot();
    }

    DialWidget* dial() { return control<DialWidget>("Picture1"); }
    QImage shot() { return dial()->grab().toImage(); }

    // Keys as the player types them: through the window, to whatever has the focus.
    void type(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.windowHandle(), k, modifiers);
    }

    // The pixels of the dial that differ from the dial as drawn after the first GIOCA, and among
    // them those that are not the mark's ink.
    struct Difference {
        int changed = 0;
        int notInk = 0;
    };
    Difference markOn(const QImage& image) const {
        const QColor ink = form.palette().color(QPalette::WindowText);
        Difference d;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != unmarked_.pixel(x, y)) {
                    ++d.changed;
                    d.notInk += image.pixelColor(x, y) != ink ? 1 : 0;
                }
            }
        }
        return d;
    }

    QImage unmarked_;
};

TEST_F(FocusMarkTest, AfterAClickOnGiocaTheDialHasTheFocusButNoMark) {
    EXPECT_FALSE(showsFocusMark(*dial()));
    EXPECT_EQ(markOn(shot()).changed, 0);
}

TEST_F(FocusMarkTest, TabbingBackToTheDialShowsACrispMarkAlongItsEdges) {
    type(Qt::Key_Tab);
    ASSERT_FALSE(dial()->hasFocus());
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_TRUE(showsFocusMark(*dial()));
    const QImage marked = shot();
    const Difference d = markOn(marked);
    // A dotted ring round a 324 x 328 area: hundreds of dots, every one of them pure ink.
    EXPECT_GT(d.changed, 1000);
    EXPECT_EQ(d.notInk, 0);
    // All of it within the edges of the client area, nothing in the middle of the dial.
    const qreal ratio = marked.devicePixelRatio();
    const QRect middle =
        QRectF(QPointF(20, 20) * ratio, QPointF(dial::kWidth - 20, dial::kHeight - 20) * ratio)
            .toAlignedRect();
    EXPECT_EQ(marked.copy(middle), unmarked_.copy(middle));
}

TEST_F(FocusMarkTest, GiocaFromTheKeyboardMarksTheDialAndFromTheMouseDoesNot) {
    random.pushQuestion(1, 2);
    type(Qt::Key_Tab);
    type(Qt::Key_Space);
    ASSERT_EQ(stato().tentativi, 2);
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_TRUE(showsFocusMark(*dial()));

    ask(1, 2);
    ASSERT_EQ(stato().tentativi, 3);
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_FALSE(showsFocusMark(*dial()));
}

TEST_F(FocusMarkTest, AClickOnTheDialTakesTheMarkAwayAndAnArrowBringsItBack) {
    ask(1, 2);
    type(Qt::Key_Right);
    EXPECT_TRUE(showsFocusMark(*dial()));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onDial(160, 300));
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_FALSE(showsFocusMark(*dial()));
    type(Qt::Key_Left);
    EXPECT_TRUE(showsFocusMark(*dial()));
}

TEST_F(FocusMarkTest, TheMarkLeavesWithTheFocus) {
    type(Qt::Key_Tab);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(showsFocusMark(*dial()));
    type(Qt::Key_Tab);
    EXPECT_FALSE(showsFocusMark(*dial()));
    EXPECT_EQ(markOn(shot()).changed, 0);
}

// A press hides every mark and a key shows the focused control's, whatever the control: a click on
// a button once left the button marked while a click on the dial did not.
class EveryControl : public FocusMarkTest, public ::testing::WithParamInterface<const char*> {
protected:
    QWidget* target() { return control(GetParam()); }
    QImage look() { return target()->grab().toImage(); }
};

TEST_P(EveryControl, ShowsItsMarkAfterAKeyAndNotAfterAPress) {
    type(Qt::Key_Escape);  // a key the dial takes without a carry to end: nothing happens
    ASSERT_TRUE(dial()->hasFocus());
    const QImage unmarked = look();

    // Tab from the dial round to the control, as the player reaches it with the keys.
    for (int tabs = 0; tabs < 6 && !target()->hasFocus(); ++tabs) {
        type(Qt::Key_Tab);
    }
    ASSERT_TRUE(target()->hasFocus());
    EXPECT_TRUE(showsFocusMark(*target()));
    EXPECT_NE(look(), unmarked) << "the mark is drawn";

    // A press on the bare background leaves the focus where it is, and hides the mark.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(540, 340));
    ASSERT_TRUE(target()->hasFocus());
    EXPECT_FALSE(showsFocusMark(*target()));
    EXPECT_EQ(look(), unmarked) << "the mark is gone";

    type(Qt::Key_Shift);
    EXPECT_TRUE(showsFocusMark(*target()));
    EXPECT_NE(look(), unmarked) << "any key brings it back";
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryControl,
                         ::testing::Values("Command1", "Command2", "Command3", "lblSito"),
                         [](const auto& test) { return std::string(test.param); });

// The buttons take the focus from a press too (the link never does).
using EveryButton = EveryControl;

TEST_P(EveryButton, TakesTheFocusFromAPressWithoutAMark) {
    type(Qt::Key_Escape);
    const QImage unmarked = look();
    // Pressed and let go off the button: it has the focus, and nothing is clicked.
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, middleOf(GetParam()));
    QTest::mouseMove(form.windowHandle(), QPoint(540, 340));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(540, 340));
    ASSERT_TRUE(target()->hasFocus());
    EXPECT_FALSE(showsFocusMark(*target()));
    EXPECT_EQ(look(), unmarked);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EveryButton,
                         ::testing::Values("Command1", "Command2", "Command3"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace quartigiro
