// Runs on screens scaled 1x, 1.5x and 2x (QT_SCALE_FACTOR): the dial's focus mark shows only when
// the focus came from the keyboard, and it is made of whole device pixels of one ink.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "DialGeometry.h"
#include "DialWidget.h"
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
    EXPECT_FALSE(dial()->showsFocusMark());
    EXPECT_EQ(markOn(shot()).changed, 0);
}

TEST_F(FocusMarkTest, TabbingBackToTheDialShowsACrispMarkAlongItsEdges) {
    type(Qt::Key_Tab);
    ASSERT_FALSE(dial()->hasFocus());
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_TRUE(dial()->showsFocusMark());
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
    EXPECT_TRUE(dial()->showsFocusMark());

    ask(1, 2);
    ASSERT_EQ(stato().tentativi, 3);
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_FALSE(dial()->showsFocusMark());
}

TEST_F(FocusMarkTest, AClickOnTheDialTakesTheMarkAwayAndAnArrowBringsItBack) {
    ask(1, 2);
    type(Qt::Key_Right);
    EXPECT_TRUE(dial()->showsFocusMark());
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onDial(160, 300));
    ASSERT_TRUE(dial()->hasFocus());
    EXPECT_FALSE(dial()->showsFocusMark());
    type(Qt::Key_Left);
    EXPECT_TRUE(dial()->showsFocusMark());
}

TEST_F(FocusMarkTest, TheMarkLeavesWithTheFocus) {
    type(Qt::Key_Tab);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(dial()->showsFocusMark());
    type(Qt::Key_Tab);
    EXPECT_FALSE(dial()->showsFocusMark());
    EXPECT_EQ(markOn(shot()).changed, 0);
}

}  // namespace
}  // namespace quartigiro
