// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A carried sun ends only with a drop or a deliberate put-back, however it is carried. The other
// mouse buttons, the wheel, the keys that open a context menu and a second finger do nothing to
// it; whatever takes the carry away from the window puts it back as Escape does. The grown-ups'
// menu is on the window, as the program has it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Announcer.h"
#include "ClockwiseFromTwo.h"
#include "FakeScanTime.h"
#include "Form1Input.h"
#include "Settings.h"
#include "SettingsMenu.h"
#include "SwitchInput.h"
#include "WindowFixture.h"

namespace quartigiro::testing {
namespace {

using namespace clockwise_from_two;

// How the sun is carried: dragged with the mouse, picked up and put down with two clicks, dragged
// with a finger, picked up and put down with two taps, carried with the arrow keys, or by a
// switch's scan, which moves by itself with one switch and is moved by switch 1 with two.
enum class Way { Drag, TwoClicks, Finger, TwoTaps, Keys, OneSwitch, TwoSwitches };

constexpr bool bySwitch(Way way) {
    return way == Way::OneSwitch || way == Way::TwoSwitches;
}

// What a child's other hand does in the middle of a carry.
enum class Interruption { RightClick, MiddleClick, Wheel, MenuKey, ShiftF10, SecondFinger };

// What takes the carry away from the window; the button's release lost to another program (the
// window manager took the pointer) shows as a new press.
enum class TakenAway { AnotherWindowActivated, WindowHidden, WindowMinimised, ButtonReleaseLost };

std::string nameOf(Way way) {
    switch (way) {
        case Way::Drag:
            return "Dragged";
        case Way::TwoClicks:
            return "TwoClicks";
        case Way::Finger:
            return "Finger";
        case Way::TwoTaps:
            return "TwoTaps";
        case Way::Keys:
            return "Keys";
        case Way::OneSwitch:
            return "OneSwitch";
        case Way::TwoSwitches:
            return "TwoSwitches";
    }
    return {};
}

std::string nameOf(Interruption interruption) {
    switch (interruption) {
        case Interruption::RightClick:
            return "RightClick";
        case Interruption::MiddleClick:
            return "MiddleClick";
        case Interruption::Wheel:
            return "Wheel";
        case Interruption::MenuKey:
            return "MenuKey";
        case Interruption::ShiftF10:
            return "ShiftF10";
        case Interruption::SecondFinger:
            return "SecondFinger";
    }
    return {};
}

std::string nameOf(TakenAway takenAway) {
    switch (takenAway) {
        case TakenAway::AnotherWindowActivated:
            return "AnotherWindowActivated";
        case TakenAway::WindowHidden:
            return "WindowHidden";
        case TakenAway::WindowMinimised:
            return "WindowMinimised";
        case TakenAway::ButtonReleaseLost:
            return "ButtonReleaseLost";
    }
    return {};
}

// Qt keeps a registered device until it quits.
QPointingDevice* touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

class CarriedSunTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QObject::connect(
            &form.announcer(), &Announcer::told, &form,
            [this](Outcome what, const QString& sentence) { heard.emplace_back(what, sentence); });
        auto time = std::make_unique<FakeScanTime>();
        time_ = time.get();
        form.switches().useTime(std::move(time));
        ask(1, 2);
    }

    void TearDown() override {
        if (fingerDown_) {
            finger().release(0, kNumeral5);
        }
        menu.close();
        WindowFixture::TearDown();
    }

    QTest::QTouchEventSequence finger() {
        return QTest::touchEvent(form.windowHandle(), touchScreen());
    }

    // Picks the start sun up and carries it over the bare dial (the keys: to the numeral 3).
    void pickUp(Way way) {
        form.input().setTwoClicks(way == Way::TwoClicks || way == Way::TwoTaps);
        switch (way) {
            case Way::Drag:
                press(kStartSun);
                moveTo(kBareDial);
                break;
            case Way::TwoClicks:
                press(kStartSun);
                release(kStartSun);
                moveTo(kBareDial);
                break;
            case Way::Finger:
                finger().press(0, kStartSun);
                fingerDown_ = true;
                finger().move(0, kBareDial);
                break;
            case Way::TwoTaps:
                finger().press(0, kStartSun);
                finger().release(0, kStartSun);
                break;
            case Way::Keys:
                QTest::keyClick(form.windowHandle(), Qt::Key_Right);
                break;
            case Way::OneSwitch:
            case Way::TwoSwitches:
                form.switches().setMode(way == Way::OneSwitch ? SwitchMode::One : SwitchMode::Two);
                // The sun offered at rest starts the directions; clockwise is chosen.
                if (form.switches().highlight()->item == Scan::Item::Sun) {
                    switchPress(Qt::Key_Space);
                }
                switchPress(way == Way::OneSwitch ? Qt::Key_Space : Qt::Key_Return);
                break;
        }
    }

    // A switch pressed, later than the quiet after the last press.
    void switchPress(Qt::Key key) {
        time_->pass(SwitchInput::kQuiet);
        QTest::keyClick(form.windowHandle(), key);
    }

    // Carries the sun on to the answer, 5, and drops it there.
    void dropOnTheAnswer(Way way) {
        if (way == Way::Keys) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Right);
            QTest::keyClick(form.windowHandle(), Qt::Key_Right);
        } else if (way == Way::OneSwitch) {
            // The first numeral is offered half as long again.
            time_->pass(std::chrono::seconds(3));
            time_->pass(kDefaultScanInterval);
        } else if (way == Way::TwoSwitches) {
            switchPress(Qt::Key_Space);
            switchPress(Qt::Key_Space);
        }
        letGo(way);
    }

    // Lets go of what picked the sun up, over the answer: the button or the finger comes up, the
    // second click or tap comes, Enter is pressed.
    void letGo(Way way) {
        switch (way) {
            case Way::Drag:
                moveTo(kNumeral5);
                release(kNumeral5);
                break;
            case Way::TwoClicks:
                moveTo(kNumeral5);
                press(kNumeral5);
                release(kNumeral5);
                break;
            case Way::Finger:
                finger().move(0, kNumeral5);
                finger().release(0, kNumeral5);
                fingerDown_ = false;
                break;
            case Way::TwoTaps:
                finger().press(0, kNumeral5);
                finger().release(0, kNumeral5);
                break;
            case Way::Keys:
                QTest::keyClick(form.windowHandle(), Qt::Key_Return);
                break;
            case Way::OneSwitch:
                switchPress(Qt::Key_Space);
                break;
            case Way::TwoSwitches:
                switchPress(Qt::Key_Return);
                break;
        }
    }

    // Where the pointer interrupts: where it carries the sun, or, for the keys and a scan, over
    // GIOCA, whose press would take the keys from the dial.
    QPoint pointerFor(Way way) {
        return way == Way::Keys || bySwitch(way) ? middleOf("Command1") : kBareDial;
    }

    void interrupt(Interruption interruption, Way way) {
        const QPoint at = pointerFor(way);
        switch (interruption) {
            case Interruption::RightClick:
                QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at);
                QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at);
                break;
            case Interruption::MiddleClick:
                QTest::mousePress(form.windowHandle(), Qt::MiddleButton, {}, at);
                QTest::mouseRelease(form.windowHandle(), Qt::MiddleButton, {}, at);
                break;
            case Interruption::Wheel: {
                QWheelEvent wheel(at, form.mapToGlobal(at), {}, {0, 120},
                                  QGuiApplication::mouseButtons(), {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(form.windowHandle(), &wheel);
                break;
            }
            case Interruption::MenuKey:
                QTest::keyClick(form.windowHandle(), Qt::Key_Menu);
                break;
            case Interruption::ShiftF10:
                QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
                break;
            case Interruption::SecondFinger:
                finger().move(0, kBareDial).press(1, kBackground);
                finger().move(0, kBareDial).move(1, middleOf("Command2"));
                finger().move(0, kBareDial).release(1, middleOf("Command2"));
                break;
        }
        // Anything the interruption had Qt post comes now.
        QCoreApplication::processEvents();
    }

    void takeAway(TakenAway takenAway) {
        switch (takenAway) {
            case TakenAway::AnotherWindowActivated:
                anotherWindow.show();
                anotherWindow.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&anotherWindow));
                break;
            case TakenAway::WindowHidden:
                form.hide();
                break;
            case TakenAway::WindowMinimised:
                form.showMinimized();
                break;
            case TakenAway::ButtonReleaseLost:
                press(kBackground);
                break;
        }
    }

    void giveBack() {
        anotherWindow.hide();
        form.showNormal();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Whether the sun is carried: the pointer shows it, or, carried with the keys or a scan, the
    // green hand points at it.
    bool carried(Way way) const {
        return way == Way::Keys || bySwitch(way) ? e().lnDopo.visible
                                                 : QGuiApplication::overrideCursor() != nullptr;
    }

    static bool popupOpen() { return QApplication::activePopupWidget() != nullptr; }

    QTemporaryDir folder_;
    Settings settings{SettingsPaths{folder_.filePath(QStringLiteral("user.conf")), {}}};
    SettingsMenu menu{settings, form};
    QWidget anotherWindow;
    std::vector<std::pair<Outcome, QString>> heard;
    FakeScanTime* time_ = nullptr;

private:
    bool fingerDown_ = false;
};

class Interrupted : public CarriedSunTest,
                    public ::testing::WithParamInterface<std::tuple<Way, Interruption>> {};

TEST_P(Interrupted, OpensNoMenuAndTheDropThatFollowsScoresAsUsual) {
    const auto& [way, interruption] = GetParam();
    pickUp(way);
    ASSERT_TRUE(carried(way));

    interrupt(interruption, way);
    EXPECT_FALSE(popupOpen());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(carried(way)) << "the sun is still carried";
    if (way == Way::Keys || bySwitch(way)) {
        EXPECT_EQ(QApplication::focusWidget(), control("Picture1")) << "the dial keeps the keys";
    }

    dropOnTheAnswer(way);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(e().imgHappy.visible);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(popupOpen());
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("user.conf"))))
        << "no grown-up's choice was made";
}

std::vector<std::tuple<Way, Interruption>> everyInterruptionOfEveryCarry() {
    std::vector<std::tuple<Way, Interruption>> cases;
    for (Way way : {Way::Drag, Way::TwoClicks, Way::Finger, Way::TwoTaps, Way::Keys}) {
        for (Interruption interruption :
             {Interruption::RightClick, Interruption::MiddleClick, Interruption::Wheel,
              Interruption::MenuKey, Interruption::ShiftF10}) {
            cases.emplace_back(way, interruption);
        }
    }
    // Only a finger held down can have a second one beside it. A right click is the switches'
    // own switch 2.
    cases.emplace_back(Way::Finger, Interruption::SecondFinger);
    for (Way way : {Way::OneSwitch, Way::TwoSwitches}) {
        for (Interruption interruption : {Interruption::MiddleClick, Interruption::Wheel,
                                          Interruption::MenuKey, Interruption::ShiftF10}) {
            cases.emplace_back(way, interruption);
        }
    }
    return cases;
}

template <typename What>
std::string caseName(const ::testing::TestParamInfo<std::tuple<Way, What>>& info) {
    return nameOf(std::get<0>(info.param)) + "_" + nameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Carries, Interrupted, ::testing::ValuesIn(everyInterruptionOfEveryCarry()),
                         caseName<Interruption>);

class TakenFromTheWindow : public CarriedSunTest,
                           public ::testing::WithParamInterface<std::tuple<Way, TakenAway>> {};

TEST_P(TakenFromTheWindow, PutsTheSunBackAsEscapeDoes) {
    const auto& [way, takenAway] = GetParam();
    pickUp(way);
    ASSERT_TRUE(carried(way));
    heard.clear();

    takeAway(takenAway);
    ASSERT_TRUE(QTest::qWaitFor([this, way = way] { return !carried(way); }));
    EXPECT_TRUE(e().Image1[2].visible) << "the sun back on its start";
    EXPECT_TRUE(e().Image1[2].automaticDrag);
    EXPECT_TRUE(e().imgNo.visible) << "the sad face, as after Escape";
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(stato().punti, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow again";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].first, Outcome::PutBack) << "the put-back's sound";
    EXPECT_EQ(heard[0].second, QStringLiteral("Il sole è tornato sul 2."));
    EXPECT_FALSE(time_->waiting()) << "a scan rests, and nothing runs";

    // Letting go afterwards changes nothing; the sun is there to play again.
    giveBack();
    const ElementModel putBack = e();
    letGo(way);
    EXPECT_EQ(e(), putBack) << "the carry ended with the put-back";
    pickUp(way);
    dropOnTheAnswer(way);
    EXPECT_EQ(stato().punti, 1);
}

std::vector<std::tuple<Way, TakenAway>> everyWayOfTakingEveryCarry() {
    std::vector<std::tuple<Way, TakenAway>> cases;
    for (Way way : {Way::Drag, Way::TwoClicks, Way::Finger, Way::TwoTaps, Way::Keys, Way::OneSwitch,
                    Way::TwoSwitches}) {
        for (TakenAway takenAway : {TakenAway::AnotherWindowActivated, TakenAway::WindowHidden,
                                    TakenAway::WindowMinimised}) {
            cases.emplace_back(way, takenAway);
        }
    }
    // Only a button held down has a release to lose.
    cases.emplace_back(Way::Drag, TakenAway::ButtonReleaseLost);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Carries, TakenFromTheWindow,
                         ::testing::ValuesIn(everyWayOfTakingEveryCarry()), caseName<TakenAway>);

}  // namespace
}  // namespace quartigiro::testing
