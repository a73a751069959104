// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Carrying the sun with two clicks: what a drag's table cannot show.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPointingDevice>

#include "ClockwiseFromTwo.h"
#include "Form1Input.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

using testing::WindowFixture;

using namespace testing::clockwise_from_two;

// Each test starts with two-click carrying on and a question already asked, direction 1 from start
// position 2, so the sun to pick up is Image1[2].
class TwoClickCarryTest : public WindowFixture {
protected:
    // The base SetUp comes first because ask() clicks through the window handle, and that needs
    // the window shown.
    void SetUp() override {
        WindowFixture::SetUp();
        form.input().setTwoClicks(true);
        ask(1, 2);
    }

    // The release clears the fixture's held_ flag, so TearDown sends no release of its own even if
    // the sun is still being carried.
    void clickAt(QPoint p) {
        press(p);
        release(p);
    }

    // Reads the application-wide override cursor, not the form's own carry state, so it checks
    // what the player sees.
    bool carrying() const { return QGuiApplication::overrideCursor() != nullptr; }
};

TEST_F(TwoClickCarryTest, WithTwoClicksOffAClickOnTheSunChangesNothingAsBefore) {
    form.input().setTwoClicks(false);
    // A copy, because e() returns a reference to the live model, which would always equal itself.
    const ElementModel before = e();
    clickAt(kStartSun);
    moveTo(kBareDial);
    EXPECT_EQ(e(), before);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(TwoClickCarryTest, AfterTheFirstClickTheSunAndTheGreenHandFollowThePointerWithNoButton) {
    clickAt(kStartSun);
    ASSERT_TRUE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), &form) << "the window holds the mouse";

    moveTo(kBareDial);
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_TRUE(e().lnDopo.visible);
    // The hand's end is in dial client coordinates, without the kClientLeft and kClientTop offsets
    // that window points carry.
    EXPECT_EQ(e().lnDopo.end, (DialPoint{200, 120}));

    moveTo(kBackground);
    EXPECT_TRUE(e().Image1[2].visible) << "off the dial the sun shows on its start";
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{340, 300}));

    moveTo(middleOf("Command2"));
    // The grab sends moves to the window, so the button under the pointer gets no hover.
    EXPECT_FALSE(control<QPushButton>("Command2")->underMouse()) << "AGGIORNA is not hovered";

    moveTo(kBareDial);
    moveTo(kNumeral5);
    clickAt(kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the mouse is free again";

    // The move after this click would drag the sun or the hand along if the click had started a
    // new carry.
    clickAt(kBareDial);
    moveTo(kBackground);
    EXPECT_EQ(stato().punti, 1) << "the click after the drop picks nothing up";
    EXPECT_FALSE(carrying());
}

TEST_F(TwoClickCarryTest, EscapePutsTheCarriedSunBackAndTheNextClickChangesNothing) {
    clickAt(kStartSun);
    moveTo(kBareDial);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Taken after Escape, so the comparison covers only the click on numeral 5, the place that
    // scores a point in the other tests.
    const ElementModel afterEscape = e();
    moveTo(kNumeral5);
    clickAt(kNumeral5);
    EXPECT_EQ(e(), afterEscape);
    EXPECT_EQ(stato().punti, 0);
}

TEST_F(TwoClickCarryTest, TurnedOffDuringACarryItPutsTheSunBack) {
    clickAt(kStartSun);
    moveTo(kBareDial);
    // No event is sent between this call and the checks, so the setter itself must end the carry
    // and free the mouse.
    form.input().setTwoClicks(false);
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The drag is back.
    press(kStartSun);
    moveTo(kNumeral5);
    release(kNumeral5);
    EXPECT_EQ(stato().punti, 1);
}

TEST_F(TwoClickCarryTest, NoMenuOpensWhileTheSunIsCarried) {
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    int menusAsked = 0;
    QObject::connect(&form, &QWidget::customContextMenuRequested, [&menusAsked] { ++menusAsked; });
    QWidget* dial = control("Picture1");
    auto askForTheMenu = [dial] {
        const QPoint at = dial->mapFrom(dial->window(), kBareDial);
        // The event wants its position in the dial's own coordinates, hence the mapping from the
        // window point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dial->mapToGlobal(at));
        QApplication::sendEvent(dial, &event);
    };

    clickAt(kStartSun);
    moveTo(kBareDial);
    askForTheMenu();
    EXPECT_EQ(menusAsked, 0);
    EXPECT_TRUE(carrying());
    EXPECT_EQ(QWidget::mouseGrabber(), &form);

    clickAt(kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    askForTheMenu();
    EXPECT_EQ(menusAsked, 1) << "once the sun is down the menu opens again";
}

TEST_F(TwoClickCarryTest, OnATouchScreenATapPicksTheSunUpAndATapPutsItDown) {
    // Qt keeps a registered device until it quits.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Each touchEvent temporary sends its points when its statement ends, so press and release
    // arrive as two separate events.
    QTest::touchEvent(form.windowHandle(), screen).press(0, kStartSun);
    QTest::touchEvent(form.windowHandle(), screen).release(0, kStartSun);
    EXPECT_TRUE(carrying());
    // Lifting the finger from the first tap must not count as the drop.
    EXPECT_EQ(stato().punti, 0);

    QTest::touchEvent(form.windowHandle(), screen).press(0, kNumeral5);
    QTest::touchEvent(form.windowHandle(), screen).release(0, kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(e().imgHappy.visible);
    EXPECT_FALSE(carrying());
}

}  // namespace
}  // namespace quartigiro
