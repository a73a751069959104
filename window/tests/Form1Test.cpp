// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdlib>
#include <ostream>

#include "Artwork.h"
#include "HelpText.h"
#include "LinkWidget.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

using Form1Test = testing::WindowFixture;

// Checks the window as a player meets it: its title, size, flags and layout first, then the
// pictures, hands and counters that appear as questions are asked and answered. The fixture's
// helpers ask a question and move the mouse, and the effects are read back from the widgets found
// by name, from the model and game state behind e() and stato(), or from a grab of the form. Grabs
// are sampled at fixed window coordinates, so moving a control in the design also means moving the
// points that look at it.
TEST_F(Form1Test, OpensCentredWithItsCaptionAndDesignedClientArea) {
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Quartigiro - di ")));
    // Something must follow the prefix; the check does not spell out what, only that it is not
    // empty.
    EXPECT_GT(form.windowTitle().size(), QStringLiteral("Quartigiro - di ").size());
    EXPECT_EQ(form.size(), QSize(544, 481));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // geometry() leaves out the window frame, and QRect::center() rounds to whole pixels, so the
    // centres are compared with two pixels of slack each way.
    const QPoint offCentre = form.geometry().center() - screenCentre;
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), 2);
}

TEST_F(Form1Test, ShowsItsOwnIconOnceItIsUp) {
    // qWaitFor runs the event loop while it polls, so an icon that is set only after the window is
    // up still passes. Once the 16 pixel size is there, the 48 pixel one must be there too,
    // without more waiting.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form.windowIcon().availableSizes().contains(QSize(16, 16)); }));
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(48, 48)));
}

TEST_F(Form1Test, CanBeMinimisedButNotMaximised) {
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

// One control and its designed rectangle. The name is both the key that control() looks up and the
// text a failure prints for the parameter.
struct Placement {
    const char* name;
    QRect place;  // in the window's client area
    friend std::ostream& operator<<(std::ostream& out, const Placement& p) { return out << p.name; }
};

class ControlPlace : public testing::WindowFixture,
                     public ::testing::WithParamInterface<Placement> {};

TEST_P(ControlPlace, IsWhereTheDesignPutsIt) {
    QWidget* widget = control(GetParam().name);
    // mapTo gives the place in the form's coordinates however deeply the control is nested.
    // Command1 stands at (96, 128) in a frame at (344, 8), so it must come out at (440, 136).
    EXPECT_EQ(QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()), GetParam().place);
}

// Controls inside Frame1 are offset by the frame's place (344, 8).
INSTANTIATE_TEST_SUITE_P(Design, ControlPlace,
                         ::testing::Values(Placement{"Picture1", {8, 8, 328, 332}},
                                           Placement{"Frame1", {344, 8, 193, 169}},
                                           Placement{"Command1", {344 + 96, 8 + 128, 73, 25}},
                                           Placement{"Command2", {344, 248, 89, 25}},
                                           Placement{"Command3", {440, 248, 81, 25}},
                                           Placement{"lblHelp", {8, 352, 521, 121}},
                                           Placement{"imgNo", {344 + 32, 8 + 120, 32, 32}},
                                           Placement{"imgHappy", {344 + 32, 8 + 120, 32, 32}},
                                           Placement{"imgOrario", {344 + 88, 8 + 24, 97, 88}},
                                           Placement{"imgAnti", {344 + 88, 8 + 24, 97, 88}}));

TEST_F(Form1Test, ResizingMovesAndResizesNoControl) {
    const QRect help = control("lblHelp")->geometry();
    const QRect dial = control("Picture1")->geometry();
    // 300 x 200 is below the window's minimum size, so the two calls cover a refused shrink and a
    // real growth; at 900 x 700 a stretching layout would move or widen the controls.
    form.resize(300, 200);
    form.resize(900, 700);
    EXPECT_EQ(control("lblHelp")->geometry(), help);
    EXPECT_EQ(control("Picture1")->geometry(), dial);
}

TEST_F(Form1Test, StartsIdleWithTheHelpTheAddressAndBothCountersAtZero) {
    EXPECT_EQ(control<QLabel>("lblHelp")->text(), QString::fromUtf8(kHelpText));
    // The line above compares the label with the same constant it is meant to show, so an
    // accidental edit of the text would pass there; the fixed length catches edits that change it.
    // An intended change of the help must update this number.
    EXPECT_EQ(control<QLabel>("lblHelp")->text().size(), 732);
    EXPECT_EQ(control<LinkWidget>("lblSito")->text(),
              QStringLiteral("https://www.example.org/quartigiro"));
    EXPECT_EQ(control<QLabel>("lblTenta")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLabel>("lblPunti")->text(), QStringLiteral("0"));
    for (const char* hidden : {"imgNo", "imgHappy", "imgOrario", "imgAnti"}) {
        EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
    }
    for (int k = 0; k < kPositions; ++k) {
        EXPECT_FALSE(e().Image1[k].visible);
        EXPECT_FALSE(e().Label1[k].visible);
    }
    EXPECT_FALSE(e().lnLunga.visible);
    EXPECT_EQ(stato(), StatoGioco{});
    EXPECT_EQ(QApplication::focusWidget(), &form) << "the window itself has the keys";
    EXPECT_EQ(control("Picture1")->focusPolicy(), Qt::NoFocus) << "no question to answer yet";
}

TEST_F(Form1Test, TabGoesFromTheDialThroughTheThreeButtonsInOrder) {
    QWidget* next = control("Picture1");
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        next = next->nextInFocusChain();
        // The focus chain links every widget of the window, also labels and frames that never take
        // the focus, so those are stepped over until one that accepts it. The chain is a ring: the
        // loop ends only because some widget on it accepts the focus.
        while (next->focusPolicy() == Qt::NoFocus) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, control(name));
    }
}

TEST_F(Form1Test, ThePaneAndTheHelpBoxHaveTheirColours) {
    const QImage shot = form.grab().toImage();
    // (540, 340) is clear of every control: the frame ends at x = 537 and the help box starts at y
    // = 352. pixelColor counts device pixels, so these points hold only on a screen scaled 1x.
    EXPECT_EQ(shot.pixelColor(540, 340), QColor(192, 255, 192)) << "the window background";
    EXPECT_EQ(shot.pixelColor(20, 465), QColor(128, 255, 128)) << "inside the help box";
    EXPECT_EQ(shot.pixelColor(344, 200), QColor(Qt::black)) << "the scoreboard's outline";
    EXPECT_EQ(shot.pixelColor(432, 230), QColor(Qt::black)) << "the divider";
}

// Counts the pixels of a straight run from `from` to `to` that are close to `colour`.
int pixelsNear(const QImage& image, QPointF from, QPointF to, const QColor& colour) {
    // Fifty steps take 51 samples, both ends included, so an unbroken run counts 51. The number is
    // the same whatever the length: 55 pixels are sampled every 1.1 pixels.
    constexpr int kSteps = 50;
    int count = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const QPointF p = from + (to - from) * (static_cast<double>(i) / kSteps);
        const QColor c = image.pixelColor(p.toPoint());
        // The three channel differences are added up, which lets slightly blended pixels pass.
        // Against pure red, (235, 20, 15) is 20 + 20 + 15 = 55 away and counts; yellow is 255 away
        // and does not.
        const int distance = std::abs(c.red() - colour.red()) +
                             std::abs(c.green() - colour.green()) +
                             std::abs(c.blue() - colour.blue());
        count += distance < 60 ? 1 : 0;
    }
    return count;
}

TEST_F(Form1Test, AQuestionShowsTheRedHandTheStartSunTheDirectionAndTheCount) {
    ask(0, 9);  // anticlockwise from 9; the marker of 9 is at (40, 168)
    const QImage shot = form.grab().toImage();
    // Along the red hand, away from the hub and the sun: red all the way.
    EXPECT_EQ(pixelsNear(shot, QPointF(135, 178), QPointF(80, 178), Qt::red), 51);
    // The sun sits on 9: its yellow middle covers the numeral's red.
    const QImage sun = artworkPixmap(Artwork::Sun, {32, 32}, 1).toImage();
    // The expected colour comes from drawing the sun itself at 32 x 32 and taking its middle, so
    // new artwork needs no new number here.
    EXPECT_EQ(shot.pixelColor(middleOfSun(9)), sun.pixelColor(16, 16));
    EXPECT_TRUE(control("imgAnti")->isVisible());
    EXPECT_FALSE(control("imgOrario")->isVisible());
    EXPECT_EQ(control<QLabel>("lblTenta")->text(), QStringLiteral("1"));
}

TEST_F(Form1Test, TheFacesAndThePicturesFollowTheAnswers) {
    // Clockwise from position 0, the 12, so 3 is the right answer and the 7 dropped on first is
    // wrong.
    ask(1, 0);
    EXPECT_TRUE(control("imgOrario")->isVisible());
    EXPECT_FALSE(control("imgAnti")->isVisible());
    press(middleOfSun(0));
    moveTo(onDial(160, 100));
    moveTo(middleOfNumeral(7));
    release(middleOfNumeral(7));
    EXPECT_TRUE(control("imgNo")->isVisible());
    EXPECT_FALSE(control("imgHappy")->isVisible());
    EXPECT_EQ(control<QLabel>("lblPunti")->text(), QStringLiteral("-1"));

    // A wrong drop leaves the question open with the sun back on its start, so it is picked up
    // from 0 again. The right answer then adds one to -1, which makes 0 and not 1.
    press(middleOfSun(0));
    moveTo(onDial(200, 100));
    moveTo(middleOfNumeral(3));
    release(middleOfNumeral(3));
    EXPECT_TRUE(control("imgHappy")->isVisible());
    EXPECT_FALSE(control("imgNo")->isVisible());
    EXPECT_EQ(control<QLabel>("lblPunti")->text(), QStringLiteral("0"));
    const QImage shot = form.grab().toImage();
    // The green hand points at 3, under the red hand's start and over the dial.
    EXPECT_GE(pixelsNear(shot, onDial(190, 168), onDial(250, 168), QColor(0, 255, 0)), 45);
}

TEST_F(Form1Test, LongAndNegativeCountersShowInFullInsideTheirHalfOfTheScoreboard) {
    for (int i = 0; i < 12; ++i) {
        ask(1, 0);
        // Each round asks twice but answers once, and 6 is wrong for clockwise from 0. Twelve
        // rounds therefore make 24 attempts and a score of -12, two characters against three with
        // the minus sign.
        ask(1, 0);  // the first stays unanswered
        press(middleOfSun(0));
        moveTo(onDial(160, 100));
        release(middleOfNumeral(6));
    }
    auto* tenta = control<QLabel>("lblTenta");
    auto* punti = control<QLabel>("lblPunti");
    EXPECT_EQ(tenta->text(), QStringLiteral("24"));
    EXPECT_EQ(punti->text(), QStringLiteral("-12"));
    for (QLabel* counter : {tenta, punti}) {
        // horizontalAdvance is the width the text takes in the label's own font; a narrower label
        // would cut off a digit or the sign.
        EXPECT_GE(counter->width(), counter->fontMetrics().horizontalAdvance(counter->text()));
    }
    EXPECT_GT(tenta->x(), 344);
    // The scoreboard runs from x = 344 with its divider at 432. right() is the last column inside
    // the label, so the strict comparison keeps the label off the divider's own column.
    EXPECT_LT(tenta->geometry().right(), 432);
    EXPECT_GT(punti->x(), 432);
    EXPECT_LT(punti->geometry().right(), 521);
}

TEST_F(Form1Test, TheHelpWrapsInsideItsBoxWithoutChangingItsSize) {
    auto* help = control<QLabel>("lblHelp");
    EXPECT_TRUE(help->wordWrap());
    EXPECT_EQ(help->size(), QSize(521, 121));
    // Measures the text with the label's own font, width, wrapping and alignment, so the height
    // found is the one the label needs. A longer text or a larger font fails here, since the box
    // itself does not grow.
    const QRect needed = help->fontMetrics().boundingRect(
        help->contentsRect(), Qt::TextWordWrap | help->alignment(), help->text());
    EXPECT_LE(needed.height(), help->contentsRect().height()) << "the whole text shows";
}

}  // namespace
}  // namespace quartigiro
