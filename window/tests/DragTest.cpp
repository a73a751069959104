// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Artwork.h"
#include "ClockwiseFromTwo.h"
#include "Form1Input.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

using testing::WindowFixture;

using namespace testing::clockwise_from_two;

// More window points a drag goes through: the other controls.
constexpr QPoint kFrame{354, 108};
constexpr QPoint kHelpBox{200, 420};
constexpr QPoint kAggiorna{388, 260};
constexpr QPoint kScoreLabel{476, 226};

// What the tests see of the application's override cursor: Normal stands for no override at all,
// the other two are told apart by their pixels.
enum class Pointer { Normal, Sun, Cloud };

class DragTest : public testing::WindowFixture {
protected:
    // Each test starts with one question already asked, the sun on 2, as the points in
    // ClockwiseFromTwo.h assume. That is also why the attempts count is 1 after a single carry.
    void SetUp() override {
        WindowFixture::SetUp();
        ask(1, 2);
    }

    Pointer pointer() const {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (cursor == nullptr) {
            return Pointer::Normal;
        }
        // The cursor carries no name, so its image is compared with the artwork drawn at the
        // window's own pixel ratio; at another ratio the two images would differ even for the same
        // picture.
        const QImage shown = cursor->pixmap().toImage();
        const qreal ratio = form.devicePixelRatioF();
        if (shown == artworkPixmap(Artwork::Sun, {32, 32}, ratio).toImage()) {
            return Pointer::Sun;
        }
        // Any override that isn't the sun has to be the cloud. EXPECT is used because the fatal
        // ASSERT can't return from a function with a result; after a failure the caller still gets
        // Cloud.
        EXPECT_EQ(shown, artworkPixmap(Artwork::Cloud, {32, 32}, ratio).toImage());
        return Pointer::Cloud;
    }
};

// One path of the sun and the state expected after it is put down. The score is that of a single
// answer: 1 for the right numeral, -1 for another numeral, 0 for anywhere else. The sun's being
// visible and its being ready for another drag are separate fields because they can differ, as
// when a carry ends on a button.
struct DragCase {
    const char* what;
    std::vector<QPoint> path;  // from the press on the start sun; the release is at the end
    int punti;
    bool happy;
    bool sad;
    bool startSunShows;
    bool startSunArmed;
    bool greenHand;
    friend std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.what; }
};

// The sun carried by a drag, or with two clicks: a click on it picks it up, it follows the
// pointer with no button held, and the next click puts it down.
enum class Carry { Drag, TwoClicks };

// Each path runs once per way of carrying: 2 ways times 11 paths make 22 tests, all with the same
// expectations.
class DragAndDrop : public DragTest,
                    public ::testing::WithParamInterface<std::tuple<Carry, DragCase>> {};

TEST_P(DragAndDrop, EndsAsTheSurfaceUnderThePointerSays) {
    const auto& [carry, c] = GetParam();
    // The mode is set before the press, since it decides what that press and its release mean.
    form.input().setTwoClicks(carry == Carry::TwoClicks);
    press(kStartSun);
    if (carry == Carry::TwoClicks) {
        release(kStartSun);
        EXPECT_EQ(pointer(), Pointer::Sun) << "picked up by the click";
    }
    for (const QPoint& p : c.path) {
        moveTo(p);
    }
    // In two-click mode the moves above were made with no button held, so a second press is needed
    // to put the sun down. In a drag the button is still down from the first press, and the
    // release below is the drop.
    if (carry == Carry::TwoClicks) {
        press(c.path.back());
    }
    release(c.path.back());

    EXPECT_EQ(stato().punti, c.punti);
    EXPECT_EQ(stato().tentativi, 1);
    EXPECT_EQ(e().imgHappy.visible, c.happy);
    EXPECT_EQ(e().imgNo.visible, c.sad);
    EXPECT_EQ(e().Image1[2].visible, c.startSunShows);
    EXPECT_EQ(e().Image1[2].automaticDrag, c.startSunArmed);
    EXPECT_EQ(e().lnDopo.visible, c.greenHand);
    EXPECT_EQ(pointer(), Pointer::Normal) << "the normal pointer comes back on the drop";
    // The label is checked as well as the state, so a score that is counted but not displayed
    // fails too.
    EXPECT_EQ(form.findChild<QLabel*>("lblPunti")->text(), QString::number(c.punti));
}

// Test names may hold only letters, digits and underscores, so the index is used in place of the
// case's description. The path varies fastest: the dragged cases are Dragged_0 to Dragged_10, and
// the same paths follow as TwoClicks_11 to TwoClicks_21.
std::string carryName(const ::testing::TestParamInfo<std::tuple<Carry, DragCase>>& info) {
    return (std::get<0>(info.param) == Carry::Drag ? "Dragged_" : "TwoClicks_") +
           std::to_string(info.index);
}

// The start sun is hidden by a move over the bare dial, not by the press. So going straight onto
// the answer leaves it showing, though no longer armed. Ending on a button changes nothing more:
// coming from the dial, the sun stays hidden with no sad face, while coming from the background,
// the sun and the sad face brought back there remain.
INSTANTIATE_TEST_SUITE_P(
    Paths, DragAndDrop,
    ::testing::Combine(
        ::testing::Values(Carry::Drag, Carry::TwoClicks),
        ::testing::Values(
            DragCase{"through the bare dial to the answer",
                     {kBareDial, kNumeral5},
                     1,
                     true,
                     false,
                     false,
                     false,
                     true},
            DragCase{"straight onto the answer", {kNumeral5}, 1, true, false, true, false, true},
            DragCase{
                "to the start numeral", {kBareDial, kNumeral2}, -1, false, true, true, true, false},
            DragCase{
                "to a wrong numeral", {kBareDial, kNumeral8}, -1, false, true, true, true, false},
            DragCase{"back onto the bare dial",
                     {kBareDial, kBackground, kBareDial},
                     0,
                     false,
                     true,
                     true,
                     true,
                     false},
            DragCase{
                "onto the background", {kBareDial, kBackground}, 0, false, true, true, true, false},
            DragCase{"onto the help box", {kBareDial, kHelpBox}, 0, false, true, true, true, false},
            DragCase{"onto the frame", {kBareDial, kFrame}, 0, false, true, true, true, false},
            DragCase{
                "onto a score label", {kBareDial, kScoreLabel}, 0, false, true, true, true, false},
            DragCase{"onto a button across the dial",
                     {kBareDial, kAggiorna},
                     0,
                     false,
                     false,
                     false,
                     true,
                     false},
            DragCase{"onto a button across the background",
                     {kBareDial, kBackground, kAggiorna},
                     0,
                     false,
                     true,
                     true,
                     true,
                     false})),
    carryName);

TEST_F(DragTest, ThePointerIsTheSunOverTheDialAndACloudOffIt) {
    EXPECT_EQ(pointer(), Pointer::Normal);
    // The press alone changes the pointer, before any move.
    press(kStartSun);
    EXPECT_EQ(pointer(), Pointer::Sun);
    moveTo(kBareDial);
    EXPECT_EQ(pointer(), Pointer::Sun);
    EXPECT_FALSE(e().Image1[2].visible);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{200, 120}));

    // The background brings back the start sun and the sad face while the carry is still going on,
    // without a release.
    moveTo(kBackground);
    EXPECT_EQ(pointer(), Pointer::Cloud);
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{340, 300})) << "window pixels used as dial pixels";

    moveTo(kHelpBox);
    EXPECT_EQ(pointer(), Pointer::Cloud) << "other controls change nothing";

    // Returning to the dial undoes the background's effect on the pointer and hides the start sun
    // again, so the carry can go on as before.
    moveTo(kBareDial);
    EXPECT_EQ(pointer(), Pointer::Sun);
    EXPECT_FALSE(e().Image1[2].visible);
    release(kNumeral5);
    EXPECT_EQ(pointer(), Pointer::Normal);
}

// Remembers the regions a widget is asked to repaint.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Regions add up until the test takes them, because one move may lead to several paint
            // events.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

TEST_F(DragTest, AMoveRepaintsOnlyWhereTheGreenHandWasAndIs) {
    press(kStartSun);
    moveTo(kBareDial);
    // Repaints are queued, so those of the press and the first move are carried out before the spy
    // is installed. Only the next move is then recorded.
    QCoreApplication::processEvents();
    QWidget* dial = control("Picture1");
    PaintSpy spy(dial);
    moveTo(onDial(210, 130));
    QCoreApplication::processEvents();
    // The hand from the centre (160, 168) to (200, 120), then to (210, 130): in widget pixels,
    // with the 2 px frame, inside the box from (156, 116) to (216, 174) give or take its pen.
    EXPECT_FALSE(spy.painted.isEmpty());
    // The rectangle spans x from 152 to 219 and y from 112 to 177, which leaves 3 or 4 px round
    // the box for the pen's width. A repaint of the whole dial would break out of it.
    EXPECT_TRUE(QRect(152, 112, 68, 66).contains(spy.painted.boundingRect()))
        << "painted " << spy.painted.boundingRect().x() << "," << spy.painted.boundingRect().y()
        << " " << spy.painted.boundingRect().width() << "x" << spy.painted.boundingRect().height();
    release(kBareDial);
}

TEST_F(DragTest, MovesRoundTheDialLeaveNoPixelAWholeRepaintWouldDrawOtherwise) {
    press(kStartSun);
    QCoreApplication::processEvents();
    QWidget* dial = control("Picture1");
    // The dial as the screen shows it: drawn whole once, then only where each move repaints it.
    QImage shown(dial->size(), QImage::Format_ARGB32_Premultiplied);
    dial->render(&shown);
    // Installed after the full drawing, whose own paint event the spy would otherwise record as a
    // region covering the whole dial.
    PaintSpy spy(dial);
    // A sweep round the centre and back across it, slanting every way, long and short.
    for (const QPoint& p : {onDial(300, 168), onDial(260, 40), onDial(160, 30), onDial(40, 60),
                            onDial(20, 168), onDial(60, 300), onDial(160, 320), onDial(280, 290),
                            onDial(170, 175), onDial(150, 160), onDial(230, 100)}) {
        // Each move's repaint is run at once; otherwise Qt could merge several moves into a single
        // paint event and the steps between would go unseen.
        moveTo(p);
        QCoreApplication::processEvents();
        // render() puts the region's corner at the target's offset.
        const QRegion painted = std::exchange(spy.painted, {});
        dial->render(&shown, painted.boundingRect().topLeft(), painted);
    }
    QImage whole(dial->size(), QImage::Format_ARGB32_Premultiplied);
    // A full drawing of the final state is the reference. A piece of an old hand outside the
    // repainted regions would survive in the first image but not in this one.
    dial->render(&whole);
    EXPECT_TRUE(shown == whole) << "a move left pixels of a hand behind, or missed some";
    release(onDial(230, 100));
}

TEST_F(DragTest, OverANumeralTheGreenHandEndsAtTheTwipsOverFattore) {
    press(kStartSun);
    moveTo(kBareDial);
    moveTo(kNumeral5);
    // 8 px right of and 12 px below lbl5's corner (216, 264). fattore is the outer width in
    // twips over the client width in pixels.
    EXPECT_FLOAT_EQ(stato().fattore, static_cast<float>(form.frameGeometry().width() * 15) /
                                         static_cast<float>(form.width()));
    // Were the frame as wide as the client area, fattore would be 15 and the hand would end at 8 *
    // 15 / 15 + 216 = 224, right under the pointer. With a client width of 600 and an outer width
    // of 616 it would be 15.4, and x about 223.8: side borders pull the end slightly towards the
    // numeral's corner.
    EXPECT_FLOAT_EQ(e().lnDopo.end.x, 8 * 15 / stato().fattore + 216);
    EXPECT_FLOAT_EQ(e().lnDopo.end.y, 12 * 15 / stato().fattore + 264);
    release(kNumeral5);
}

TEST_F(DragTest, AfterARightAnswerNoSunCanBeDraggedUntilTheNextGioca) {
    press(kStartSun);
    moveTo(kNumeral5);
    release(kNumeral5);
    ASSERT_EQ(stato().punti, 1);

    // The sun was carried straight to the answer, so the start sun is still visible, and there is
    // another place to try on the numeral 5. Both attempts follow the path that would earn a point
    // if a drag began.
    for (const QPoint& sun : {kStartSun, onDial(224, 272)}) {
        press(sun);
        moveTo(kBareDial);
        moveTo(kNumeral5);
        release(kNumeral5);
        EXPECT_EQ(pointer(), Pointer::Normal);
    }
    EXPECT_EQ(stato().punti, 1) << "a question earns at most one point";

    // A new question arms the sun again, which shows that the lock above belongs to the answered
    // question only.
    ask(1, 2);
    press(kStartSun);
    EXPECT_EQ(pointer(), Pointer::Sun);
    release(kStartSun);
}

TEST_F(DragTest, APressOffTheSunOrWithAnotherButtonStartsNoDrag) {
    // The path ends on the right answer, so a drag started off the sun would show up as a score of
    // 1.
    press(kBareDial);
    moveTo(kNumeral5);
    release(kNumeral5);
    // This time the press is on the sun itself and only the button is wrong. A drag would end on
    // 8, a wrong numeral, giving -1 and the sad face.
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, kStartSun);
    QTest::mouseMove(form.windowHandle(), kNumeral8);
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, kNumeral8);
    EXPECT_EQ(stato().punti, 0);
    EXPECT_FALSE(e().imgNo.visible);
    EXPECT_TRUE(e().Image1[2].visible);
}

TEST_F(DragTest, AFingerPlaysTheGameAsTheMouseDoes) {
    // Qt keeps a registered device until it quits.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Each touch sequence is sent when its temporary object is destroyed at the end of the
    // statement, so separate statements make separate events. The id 0 throughout makes them one
    // finger.
    QTest::touchEvent(form.windowHandle(), screen).press(0, kStartSun);
    QTest::touchEvent(form.windowHandle(), screen).move(0, kBareDial);
    QTest::touchEvent(form.windowHandle(), screen).move(0, kNumeral5);
    QTest::touchEvent(form.windowHandle(), screen).release(0, kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(e().imgHappy.visible);

    // A tap presses a button.
    QTest::touchEvent(form.windowHandle(), screen).press(0, middleOf("Command1"));
    // The question must be queued before the release, because it is the release that triggers the
    // button and draws from the script.
    random.pushQuestion(0, 7);
    QTest::touchEvent(form.windowHandle(), screen).release(0, middleOf("Command1"));
    EXPECT_EQ(stato().tentativi, 2);
    EXPECT_TRUE(e().Image1[7].visible);
}

}  // namespace
}  // namespace quartigiro
