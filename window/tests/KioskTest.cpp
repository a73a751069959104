// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The game in a classroom: the window fills the screen with the design in its middle, and a
// child cannot leave it, while a grown-up can.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "DialGeometry.h"
#include "Form1.h"
#include "KioskWindow.h"
#include "ScriptedRandom.h"

namespace quartigiro {
namespace {

// Drives the game's form inside a KioskWindow as a player would, with keys, clicks and drags, and
// checks both what is refused and what still works. The fixture wraps one Form1 in the kiosk,
// shows it, and turns widget names and dial positions into points of the kiosk window, where the
// mouse events are sent. Tests that play push a question into the shared ScriptedRandom before
// starting it, then read the score or the dial's elements from the form's game. Tests that depend
// on the focus first wait for the kiosk to be active.
class KioskTest : public ::testing::Test {
protected:
    void SetUp() override {
        kiosk.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kiosk));
    }

    // A hidden control keeps its geometry, so the place where it was can be found too.
    QPoint windowPointOf(const char* name) {
        const QWidget* widget = form.findChild<QWidget*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget->mapTo(&kiosk, widget->rect().center());
    }
    // The kiosk window's point of a dial client point.
    QPoint onDial(int x, int y) const {
        return form.mapTo(&kiosk, QPoint(x + dial::kClientLeft, y + dial::kClientTop));
    }
    // Sent to the window's QWindow rather than to a widget, so that Qt itself picks the control
    // under the point.
    void clickAt(QPoint p) { QTest::mouseClick(kiosk.windowHandle(), Qt::LeftButton, {}, p); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(&kiosk),
                        k, modifiers);
    }

    // The order counts: the form is built on the random source and the kiosk on the form, and they
    // are destroyed the other way round.
    testing::ScriptedRandom random;
    Form1 form{random, QStringLiteral("https://www.example.org/quartigiro")};
    KioskWindow kiosk{form};
};

TEST_F(KioskTest, TheWindowFillsTheScreenWithTheDesignInItsMiddle) {
    EXPECT_TRUE(kiosk.isFullScreen());
    EXPECT_EQ(kiosk.geometry(), kiosk.screen()->geometry());
    EXPECT_EQ(form.size(), Form1::kClientSize);
    EXPECT_EQ(form.geometry().center(), kiosk.rect().center());

    // Out of full screen the window takes a size of its own: 228 and 109 are half of what 1000 by
    // 700 leaves around a design of about 544 by 482.
    kiosk.setWindowState(Qt::WindowNoState);
    kiosk.resize(1000, 700);
    EXPECT_EQ(form.geometry(), QRect(QPoint(228, 109), Form1::kClientSize));
}

TEST_F(KioskTest, EsciAndTheLinkAreGoneAndTheRestStays) {
    EXPECT_FALSE(form.findChild<QWidget*>("Command3")->isVisible());
    EXPECT_FALSE(form.findChild<QWidget*>("lblSito")->isVisible());
    for (const char* name :
         {"Command1", "Command2", "Picture1", "lblHelp", "lblTenta", "lblPunti"}) {
        EXPECT_TRUE(form.findChild<QWidget*>(name)->isVisible()) << name;
    }
    // Where ESCI was, a click finds the background.
    const QPoint esci = windowPointOf("Command3");
    EXPECT_EQ(kiosk.childAt(esci), &form);
}

TEST_F(KioskTest, NoContextMenuOpens) {
    for (const char* name : {"Picture1", "Command1", "lblHelp"}) {
        const QPoint p = windowPointOf(name);
        QWidget* under = kiosk.childAt(p);
        QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(&kiosk, p),
                                kiosk.mapToGlobal(p));
        // Qt offers an ignored context menu event to each parent in turn, so it comes back
        // accepted only if a widget on the way took it.
        QApplication::sendEvent(under, &event);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        EXPECT_TRUE(event.isAccepted()) << name << ": the menu is refused, not passed on";
    }
}

TEST_F(KioskTest, TheWindowManagersCloseIsRefused) {
    EXPECT_FALSE(kiosk.close());
    EXPECT_TRUE(kiosk.isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(KioskTest, AScreenReaderHearsTheKioskState) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&kiosk);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->text(QAccessible::Name).startsWith(QStringLiteral("Quartigiro")));
    EXPECT_TRUE(
        window->text(QAccessible::Description).startsWith(QStringLiteral("Modalità chiosco")));
}

TEST_F(KioskTest, TheKeyboardPlaysAWholeQuestion) {
    kiosk.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kiosk));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>("Command1"));
    // The sun starts on 2 and the answer is a quarter turn clockwise, 2 + 3 = 5, hence three
    // presses of Right before Return. The question is queued before Space, which presses Command1
    // and draws it.
    random.pushQuestion(1, 2);
    key(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>("Picture1"));
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Right);
    }
    key(Qt::Key_Return);
    EXPECT_EQ(form.game().stato().punti, 1);

    // The round of Tab skips what is gone, both ways.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>("Command2"));
    key(Qt::Key_Tab);
    const QWidget* next = QApplication::focusWidget();
    // Either control may start the round; landing on the hidden Command3, or on nothing, fails.
    EXPECT_TRUE(next == form.findChild<QWidget*>("Picture1") ||
                next == form.findChild<QWidget*>("Command1"))
        << "the round starts again, at " << (next ? next->objectName().toStdString() : "nothing");
}

TEST_F(KioskTest, BeforeGiocaShiftTabEndsTheRoundAtAggiorna) {
    kiosk.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kiosk));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>("Command2"));
}

TEST_F(KioskTest, TheMouseAnswersAQuestion) {
    random.pushQuestion(1, 2);
    clickAt(windowPointOf("Command1"));
    const DialPicture& sun = form.game().elementi().Image1[2];
    const NumeralTarget& five = form.game().elementi().numeralTargets[5];
    // A sun is 32 pixels across, so 16 in from its corner is its middle; the drag ends in the
    // middle of the 5, a quarter turn on from 2.
    const QPoint from = onDial(sun.left + 16, sun.top + 16);
    const QPoint to = onDial(five.left + five.width / 2, five.top + five.height / 2);
    QTest::mousePress(kiosk.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(kiosk.windowHandle(), to);
    QTest::mouseRelease(kiosk.windowHandle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(form.game().stato().punti, 1);
}

// The window that loses the keys or is minimised is the kiosk's, never the game's own.
TEST_F(KioskTest, ACarriedSunIsPutBackWhenTheKiosksWindowLosesTheKeysOrIsMinimised) {
    kiosk.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kiosk));
    random.pushQuestion(1, 2);
    clickAt(windowPointOf("Command1"));
    const DialPicture& sun = form.game().elementi().Image1[2];
    const QPoint from = onDial(sun.left + 16, sun.top + 16);
    const QPoint bareDial = onDial(200, 120);
    QWidget another;
    const std::function<void()> takeAway[] = {
        [&another] {
            another.show();
            another.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
        },
        [this] { kiosk.showMinimized(); },
    };
    for (const auto& taken : takeAway) {
        QTest::mousePress(kiosk.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(kiosk.windowHandle(), bareDial);
        ASSERT_FALSE(sun.visible) << "lifted by the drag";
        taken();
        // The loss of the keys or the minimising arrives through the event loop, so the test waits
        // for the drag's pointer to go before it looks at the sun.
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }));
        EXPECT_TRUE(sun.visible) << "back on its start";
        EXPECT_TRUE(form.game().elementi().imgNo.visible);
        // Lets go of the button, then gives the kiosk the screen and the keys again, so that the
        // second pass can lift the same sun of the same question.
        QTest::mouseRelease(kiosk.windowHandle(), Qt::LeftButton, {}, bareDial);
        another.hide();
        kiosk.showFullScreen();
        kiosk.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kiosk));
    }
}

TEST_F(KioskTest, TheGrownUpsChordEndsTheGame) {
    // A zero timer fires only once exec() is running; a quit asked for before that would have no
    // loop to end.
    QTimer::singleShot(0, &kiosk, [this] {
        QTest::keyClick(&kiosk, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    });
    // Returns only once the chord has ended the event loop.
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace quartigiro
