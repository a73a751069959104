// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include "Form1Input.h"
#include "LinkWidget.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

// Stands in for the desktop's browser: remembers the addresses it is asked to open.
class Browser : public QObject {
    Q_OBJECT

public:
    // Qt keeps one handler per scheme for the whole process, so while a Browser lives, https links
    // go to it instead of the desktop. The slot is found by its name at run time, which is why the
    // class needs Q_OBJECT and a slot called "open".
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

using CommandsTest = testing::WindowFixture;

TEST_F(CommandsTest, TheLinkTurnsRedAndBoldUnderThePointerUntilItCrossesTheBackground) {
    // Both lambdas read the palette and font afresh at each call, so the same check can be
    // repeated after every move.
    auto* link = control<LinkWidget>("lblSito");
    auto isRedAndBold = [&] {
        return link->palette().color(QPalette::WindowText) == QColor(255, 0, 0) &&
               link->font().bold();
    };
    auto isBlueAndPlain = [&] {
        return link->palette().color(QPalette::WindowText) == QColor(0, 0, 255) &&
               !link->font().bold();
    };
    EXPECT_TRUE(isBlueAndPlain());
    // Moves are sent to the window and not to the link, so Qt itself works out which control lies
    // under the pointer.
    QTest::mouseMove(form.windowHandle(), middleOf("lblSito"));
    EXPECT_TRUE(isRedAndBold());
    // Leaving the link is not enough to reset it: after these three moves over other controls it
    // must still be red and bold.
    QTest::mouseMove(form.windowHandle(), middleOf("lblPunti"));
    QTest::mouseMove(form.windowHandle(), middleOf("Command3"));
    QTest::mouseMove(form.windowHandle(), onDial(100, 100));
    EXPECT_TRUE(isRedAndBold()) << "other controls leave it as it is";
    QTest::mouseMove(form.windowHandle(), {432, 230});  // on the scoreboard's divider
    EXPECT_TRUE(isBlueAndPlain()) << "a line on the background is background";
    QTest::mouseMove(form.windowHandle(), middleOf("lblSito"));
    QTest::mouseMove(form.windowHandle(), {340, 300});
    EXPECT_TRUE(isBlueAndPlain());
}

TEST_F(CommandsTest, AClickOnTheLinkOpensItsCaptionWithTheDesktopsBrowser) {
    Browser browser;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middleOf("lblSito"));
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front(), QUrl(QStringLiteral("https://www.example.org/quartigiro")));
    EXPECT_EQ(browser.opened.front().toString(), control<LinkWidget>("lblSito")->text());
}

TEST_F(CommandsTest, AClickThatPutsDownASunCarriedWithTwoClicksOnTheLinkOpensNothing) {
    Browser browser;
    // With two clicks on, the click on the sun picks it up, and the press over the link puts it
    // down. The release that follows reaches the link's area too, but belongs to the put-down and
    // must not open the address.
    form.input().setTwoClicks(true);
    ask(1, 2);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middleOfSun(2));
    QTest::mouseMove(form.windowHandle(), middleOf("lblSito"));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middleOf("lblSito"));
    EXPECT_FALSE(form.carry().isCarrying());
    EXPECT_TRUE(e().Image1[2].visible) << "a drop on a panel puts the sun back";
    EXPECT_TRUE(browser.opened.isEmpty()) << "the release of the put-down is no click";
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middleOf("lblSito"));
    EXPECT_EQ(browser.opened.size(), 1) << "the next click is one";
}

TEST_F(CommandsTest, TheLinkOpensFromTheKeyboardToo) {
    Browser browser;
    // The link is four Tab steps from where the focus starts. The focus widget is asked for again
    // on each pass because every Tab moves it, and the assertion below stops the test if the tab
    // order changes.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control("lblSito"));
    QTest::keyClick(control("lblSito"), Qt::Key_Return);
    EXPECT_EQ(browser.opened.size(), 1);
}

TEST_F(CommandsTest, AScreenReaderMeetsTheLinkAsALinkToItsAddressThatItsPressActionOpens) {
    Browser browser;
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(control("lblSito"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), control<LinkWidget>("lblSito")->text());
    EXPECT_TRUE(link->state().focusable);
    // A control that offers no actions gives a null interface here, so it is checked before use.
    // The press action must open the address with neither mouse nor key involved.
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front().toString(), control<LinkWidget>("lblSito")->text());
}

TEST_F(CommandsTest, GiocaTwiceDrawsAFreshQuestionAndCountsTwoAttempts) {
    // The first question is left unanswered, yet it counts as an attempt. The second one must
    // clear what the first showed: the sun goes from 4 to 10 and only the anticlockwise picture is
    // visible.
    ask(1, 4);
    ask(0, 10);
    EXPECT_EQ(control<QLabel>("lblTenta")->text(), QStringLiteral("2"));
    EXPECT_TRUE(e().Image1[10].visible);
    EXPECT_FALSE(e().Image1[4].visible);
    EXPECT_TRUE(control("imgAnti")->isVisible());
    EXPECT_FALSE(control("imgOrario")->isVisible());
    EXPECT_EQ(e().lnLunga.end, (DialPoint{80, 112}));
}

TEST_F(CommandsTest, AggiornaInTheMiddleOfAQuestionStartsANewGame) {
    // A wrong answer first brings the score to -1 and the attempts to 1, so the zeros expected
    // after the new game can't be mere leftovers of the starting state.
    ask(1, 4);
    press(middleOfSun(4));
    moveTo(onDial(200, 200));
    release(middleOfNumeral(9));  // wrong
    ASSERT_EQ(control<QLabel>("lblPunti")->text(), QStringLiteral("-1"));

    click("Command2");
    EXPECT_EQ(control<QLabel>("lblTenta")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLabel>("lblPunti")->text(), QStringLiteral("0"));
    for (const DialPicture& sun : e().Image1) {
        EXPECT_FALSE(sun.visible);
    }
    EXPECT_FALSE(e().lnLunga.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    for (const char* hidden : {"imgNo", "imgHappy", "imgOrario", "imgAnti"}) {
        EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
    }
}

// Runs the event loop until the program ends, failing after a few seconds.
int runUntilTheProgramEnds(const std::function<void()>& action) {
    // The action waits for the event loop, because a request to quit made before exec() starts has
    // no effect and the loop would then run until the timeout.
    QTimer::singleShot(0, action);
    // The timeout leaves with 1 while a normal quit gives 0, so the callers' comparison with 0
    // tells the two apart.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

TEST_F(CommandsTest, EsciEndsTheProgramAtOnce) {
    EXPECT_EQ(runUntilTheProgramEnds([this] { click("Command3"); }), 0);
}

TEST_F(CommandsTest, ClosingTheWindowEndsTheProgram) {
    // No button is involved here: the loop ends with 0 because Qt quits once the last window is
    // closed.
    EXPECT_EQ(runUntilTheProgramEnds([this] { form.close(); }), 0);
}

}  // namespace
}  // namespace quartigiro

#include "CommandsTest.moc"
