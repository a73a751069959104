// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The game played with one switch or two, on the real window with real key and mouse events: a
// whole question from GIOCA to the drop, the scan that stops by itself, the voice it waits for,
// the presses it takes no notice of, and every other way of playing beside it. The scan's time is
// the test's own: nothing waits for a real interval.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <ostream>
#include <string>
#include <tuple>

#include "Announcer.h"
#include "CaptionFrame.h"
#include "ClockwiseFromTwo.h"
#include "FakeScanTime.h"
#include "FakeVoice.h"
#include "KioskWindow.h"
#include "PictureWidget.h"
#include "Settings.h"
#include "SettingsMenu.h"
#include "SwitchInput.h"
#include "WindowFixture.h"

namespace quartigiro {

// Declared in this namespace, outside `testing`, because GoogleTest finds PrintTo through the
// namespace of the printed type. The item is an enumerator and is printed as its number.
void PrintTo(const Scan::Highlight& h, std::ostream* out) {
    *out << "item " << static_cast<int>(h.item) << " at " << h.numeral;
}

namespace testing {
namespace {

using namespace std::chrono_literals;
using Item = Scan::Item;

// SetUp gives this interval to the switches, while the 3 s for a first item is worked out by the
// code under test. Changing one constant means changing the other: 2 s and half of it again make 3
// s.
constexpr std::chrono::milliseconds kInterval = 2s;
constexpr std::chrono::milliseconds kFirstItem = 3s;  // half as long again
// Presses further apart than the quiet the switches ask for.
constexpr std::chrono::milliseconds kBetweenPresses = 400ms;

// Plays on the fixture's form with a clock moved by hand: a test presses a switch, lets time pass
// with later(), then looks at the highlight, the score and the outcomes told so far.
class SwitchTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto owned = std::make_unique<FakeScanTime>();
        // The switches take ownership of the clock on the next line, so the plain pointer is taken
        // before the move; afterwards `owned` is null.
        time = owned.get();
        form.switches().useTime(std::move(owned));
        form.switches().setInterval(kInterval);
        // Outcomes are recorded in the order they are told. With the form as the connection's
        // context, Qt drops the connection when the form is destroyed.
        QObject::connect(&form.announcer(), &Announcer::told, &form,
                         [this](Outcome what, const QString&) { told.push_back(what); });
    }

    void play(SwitchMode mode) { form.switches().setMode(mode); }

    // Switch 1 and switch 2 as a switch interface sends them: Space and Enter.
    void space() { QTest::keyClick(form.windowHandle(), Qt::Key_Space); }
    // A key click is a press and a release, so each call is one complete press of switch 2.
    void enter() { QTest::keyClick(form.windowHandle(), Qt::Key_Return); }
    // Moves the fake clock on, with no real waiting. The default span is longer than the quiet and
    // shorter than the interval, so it makes the next press count without letting the scan take a
    // step of its own from a fresh highlight.
    void later(std::chrono::milliseconds span = kBetweenPresses) { time->pass(span); }

    std::optional<Scan::Highlight> highlight() const { return form.switches().highlight(); }
    bool highlighted(Item item) const { return highlight() && highlight()->item == item; }
    // An empty highlight compares unequal to any value, so this is false, not an error, when
    // nothing is highlighted.
    bool onNumeral(int position) const {
        return highlight() == Scan::Highlight{Item::Numeral, position};
    }

    // Not owned: it is usable as long as the form's switches keep the clock they were given.
    FakeScanTime* time = nullptr;
    std::vector<Outcome> told;
};

// One question asked, turned and dropped with the switches alone, as a child who presses nothing
// else plays it.
struct Question {
    const char* what;
    // As the cases below bear out, 1 asks for a clockwise turn, and 0 and 2 both ask for an
    // anticlockwise one.
    int senso;
    // A position on the dial, where 12 is position 0.
    int partenza;
    bool anticlockwise;  // the direction chosen
    // Choosing a direction already carries the sun one numeral, so a quarter turn of three
    // numerals is written as 2 here.
    int further;         // numerals the sun goes on after the first
    Outcome outcome;
    friend std::ostream& operator<<(std::ostream& out, const Question& q) { return out << q.what; }
};

class AQuestionPlayedWithSwitches
    : public SwitchTest,
      public ::testing::WithParamInterface<std::tuple<Question, SwitchMode>> {
protected:
    // The highlight one item on: by itself with one switch, once its time is up; with switch 1
    // with two.
    void moveOn(bool first) {
        // `first` tells whether the highlight is on the first item offered, which with one switch
        // lasts 3 s and not 2 s. With two switches time moves nothing, and the wait is there for
        // the quiet.
        if (std::get<1>(GetParam()) == SwitchMode::One) {
            later(first ? kFirstItem : kInterval);
        } else {
            later();
            space();
        }
    }
    // What is highlighted chosen: Space with one switch, Enter with two.
    void choose() {
        // Without this wait the press would fall within the quiet after the last one and be
        // ignored. At 400 ms it is still too short for the one-switch scan to leave the item about
        // to be chosen.
        later();
        std::get<1>(GetParam()) == SwitchMode::One ? space() : enter();
    }
};

TEST_P(AQuestionPlayedWithSwitches, IsJudgedAsEveryDropIs) {
    const auto& [q, mode] = GetParam();
    play(mode);
    ASSERT_TRUE(highlighted(Item::Gioca)) << "before a question GIOCA alone is offered";
    EXPECT_FALSE(time->waiting()) << "nothing runs while nothing moves";

    // Queued before the press, because pressing GIOCA is what draws the question.
    random.pushQuestion(q.senso, q.partenza);
    space();
    ASSERT_EQ(stato().tentativi, 1) << "the switch pressed GIOCA";
    EXPECT_EQ(QApplication::focusWidget(), control("Picture1"));
    ASSERT_TRUE(highlighted(Item::Clockwise)) << "the directions, clockwise first";
    EXPECT_TRUE(control("imgScanOrario")->isVisible());
    EXPECT_TRUE(control("imgScanAnti")->isVisible());
    if (mode == SwitchMode::One) {
        EXPECT_EQ(time->left(), kFirstItem) << "the first item is offered longer";
    }
    if (q.anticlockwise) {
        moveOn(true);
        ASSERT_TRUE(highlighted(Item::Anticlockwise));
    }
    choose();
    const int way = q.anticlockwise ? -1 : 1;
    // Adding kPositions keeps the remainder from going negative: from 1 anticlockwise, (1 - 1 +
    // 12) % 12 is 0, the numeral 12.
    const int first = (q.partenza + way + kPositions) % kPositions;
    ASSERT_TRUE(onNumeral(first)) << "the sun picked up and carried one numeral that way";
    EXPECT_FALSE(control("imgScanOrario")->isVisible());
    EXPECT_FALSE(e().Image1[q.partenza].visible);
    EXPECT_TRUE(e().lnDopo.visible) << "the green hand follows, as in a drag";
    EXPECT_EQ(e().lnDopo.end, e().Label1[first].place());
    for (int i = 0; i < q.further; ++i) {
        // The first numeral is a first item too, so the step away from it takes the longer time
        // and the later ones take the interval.
        moveOn(i == 0);
    }
    // In C++ a remainder takes the sign of the dividend, hence the second addition. From position
    // 0, two further anticlockwise: -2 % 12 is -2, and (-2 + 12) % 12 is 10.
    const int reached = ((first + way * q.further) % kPositions + kPositions) % kPositions;
    ASSERT_TRUE(onNumeral(reached));
    choose();

    EXPECT_EQ(told.back(), q.outcome);
    // The score starts at 0, so a single drop leaves it at 1 or -1.
    EXPECT_EQ(stato().punti, q.outcome == Outcome::Right ? 1 : -1);
    EXPECT_EQ(e().imgHappy.visible, q.outcome == Outcome::Right);
    EXPECT_FALSE(time->waiting()) << "the scan rests after the drop";
    EXPECT_TRUE(highlighted(q.outcome == Outcome::Right ? Item::Gioca : Item::Sun))
        << "right: the next question; wrong: the same question again";
}

// Five questions in two modes make ten tests. Traced: 2 clockwise goes 3, 4, 5; 1 anticlockwise
// goes 12, 11, 10; 6 anticlockwise goes 5, 4, 3. The wrong ones take 9 to 6 when clockwise was
// asked, and 4 past 1 to 12.
INSTANTIATE_TEST_SUITE_P(
    Questions, AQuestionPlayedWithSwitches,
    ::testing::Combine(
        ::testing::Values(Question{"RightClockwise", 1, 2, false, 2, Outcome::Right},
                          Question{"RightAnticlockwisePast12", 0, 1, true, 2, Outcome::Right},
                          Question{"RightAnticlockwiseDrawnAs2", 2, 6, true, 2, Outcome::Right},
                          Question{"WrongTheOtherWay", 1, 9, true, 2, Outcome::Wrong},
                          Question{"WrongOneTooFar", 0, 4, true, 3, Outcome::Wrong}),
        ::testing::Values(SwitchMode::One, SwitchMode::Two)),
    [](const auto& question) {
        // Test names must be unique, and each question runs twice, so the mode is added to the
        // question's name.
        return std::string(std::get<0>(question.param).what) +
               (std::get<1>(question.param) == SwitchMode::One ? "_OneSwitch" : "_TwoSwitches");
    });

TEST_F(SwitchTest, AfterAWrongAnswerAPressOnTheSunOffersTheDirectionsAgain) {
    play(SwitchMode::Two);
    ask(1, 2);
    // Chooses clockwise, which takes the sun from 2 to 3. The second Enter drops it there, two
    // numerals short of 5, and costs a point.
    enter();
    later();
    enter();
    ASSERT_EQ(stato().punti, -1);
    ASSERT_TRUE(highlighted(Item::Sun));
    later();
    space();
    EXPECT_TRUE(highlighted(Item::Clockwise)) << "either switch chooses the one item offered";
    later();
    // From here the right answer: Enter picks clockwise and reaches 3, two Spaces go on to 5, and
    // the last Enter drops the sun. The point won brings the score from -1 back to 0.
    enter();
    later();
    space();
    later();
    space();
    later();
    enter();
    EXPECT_EQ(stato().punti, 0);
    EXPECT_TRUE(e().imgHappy.visible);
}

TEST_F(SwitchTest, TheDirectionsOfferedTwiceWithNoPressRestOnTheSunAndNothingRuns) {
    play(SwitchMode::One);
    ask(0, 7);
    later(kFirstItem);
    ASSERT_TRUE(highlighted(Item::Anticlockwise));
    // The second round begins here, back on clockwise. The longer time is for the first item of
    // the first round alone, so a plain interval is enough from now on: 3 + 2 + 2 + 2 s until the
    // scan rests.
    later(kInterval);
    later(kInterval);
    ASSERT_TRUE(highlighted(Item::Anticlockwise)) << "the second round";
    later(kInterval);
    EXPECT_TRUE(highlighted(Item::Sun));
    EXPECT_FALSE(time->waiting()) << "an idle game wakes nobody";
    EXPECT_FALSE(control("imgScanOrario")->isVisible());
}

TEST_F(SwitchTest, TheNumeralsGoneRoundTwiceWithNoPressPutTheSunBackAsEscapeDoes) {
    play(SwitchMode::One);
    ask(1, 2);
    later();
    space();
    ASSERT_TRUE(onNumeral(3));
    later(kFirstItem);
    // Two numerals have been reached by now, 3 on choosing and 4 after the first wait, so the
    // count starts at 2. With two rounds of 12, 22 more steps take the sun from 4 to 26, which is
    // position 2 again.
    for (int step = 2; step < Scan::kRounds * kPositions; ++step) {
        later(kInterval);
    }
    ASSERT_TRUE(onNumeral(2)) << "round twice, to its start";
    // Cleared so that the comparison below shows exactly one outcome told by the scan's end.
    told.clear();
    later(kInterval);
    EXPECT_EQ(told, std::vector{Outcome::PutBack}) << "the put-back's sentence and sound";
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(stato().punti, 0) << "no point lost";
    EXPECT_EQ(stato().tentativi, 1) << "no attempt counted";
    EXPECT_FALSE(time->waiting());
    ASSERT_TRUE(highlighted(Item::Sun));

    later();
    space();
    EXPECT_TRUE(highlighted(Item::Clockwise)) << "the next press starts again";
    // The scan starts afresh, with the longer first time again.
    EXPECT_EQ(time->left(), kFirstItem);
}

TEST_F(SwitchTest, APressSoonerThanTheQuietAfterTheLastIsNoPress) {
    play(SwitchMode::Two);
    ask(1, 2);
    later();
    space();
    ASSERT_TRUE(highlighted(Item::Anticlockwise));
    // One millisecond inside the quiet, so the press is dropped; the last wait of this test is
    // exactly kQuiet and its press counts. Together they fix the boundary as inclusive.
    later(SwitchInput::kQuiet - 1ms);
    space();
    EXPECT_TRUE(highlighted(Item::Anticlockwise)) << "a tremor's second press";
    // Nearly two quiets have passed since the last press that counted, yet Enter is still ignored:
    // the press that was dropped started the quiet again.
    later(SwitchInput::kQuiet - 1ms);
    enter();
    EXPECT_TRUE(highlighted(Item::Anticlockwise)) << "the quiet starts again at every press";
    later(SwitchInput::kQuiet);
    space();
    EXPECT_TRUE(highlighted(Item::Clockwise));
}

TEST_F(SwitchTest, AKeyHeldDownIsOnePress) {
    play(SwitchMode::Two);
    ask(1, 2);
    later();
    enter();
    ASSERT_TRUE(onNumeral(3));
    later();
    // Sent as a bare press with its release much later, which keyClick cannot do as it sends both
    // at once.
    qt_handleKeyEvent(form.windowHandle(), QEvent::KeyPress, Qt::Key_Space, {},
                      QStringLiteral(" "));
    ASSERT_TRUE(onNumeral(4));
    // The key's own repeats, each later than the quiet after the one before.
    for (int i = 0; i < 4; ++i) {
        // Waiting longer than the quiet rules it out as the reason the repeats are ignored: what
        // tells them apart is the auto-repeat flag, the last argument.
        later();
        qt_handleKeyEvent(form.windowHandle(), QEvent::KeyPress, Qt::Key_Space, {},
                          QStringLiteral(" "), true);
    }
    qt_handleKeyEvent(form.windowHandle(), QEvent::KeyRelease, Qt::Key_Space, {},
                      QStringLiteral(" "));
    EXPECT_TRUE(onNumeral(4)) << "the key's repeats moved nothing";
}

// With a switch, Space is never the focused button's: a child who reached AGGIORNA by chance
// loses no game.
TEST_F(SwitchTest, SpaceIsTheSwitchWhicheverControlHasTheKeys) {
    ask(1, 2);
    // Carries the sun from 2 to 3, which the next key drops there: a wrong answer, so there is a
    // score to lose.
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    ASSERT_EQ(stato().punti, -1);
    // A focused push button is pressed by Space, so this is the control on which a Space passed
    // through would do harm.
    control("Command2")->setFocus(Qt::TabFocusReason);
    play(SwitchMode::One);
    space();
    // AGGIORNA sets the count of attempts back to 0, so a count still at 1 shows it was left
    // alone. The Space went to the scan, which was offering the sun, and brought up the
    // directions.
    EXPECT_EQ(stato().tentativi, 1) << "AGGIORNA was not pressed";
    EXPECT_TRUE(highlighted(Item::Clockwise));
}

// Mouse clicks are switches too, as a switch interface sends them; a click on what acts on it
// acts as always.
TEST_F(SwitchTest, ALeftClickOffTheControlsIsSwitch1AndARightClickSwitch2) {
    using namespace clockwise_from_two;
    // A menu is needed here to show that the right click does not open it. It goes out of scope
    // before the settings it uses, and those before their folder.
    QTemporaryDir folder;
    Settings settings(SettingsPaths{folder.filePath(QStringLiteral("user.conf")), {}});
    SettingsMenu menu(settings, form);
    menu.setRightClickOpens(false);
    play(SwitchMode::Two);
    random.pushQuestion(1, 2);
    // A left click on a control belongs to that control. Taken as switch 1 as well, it would have
    // acted twice.
    click("Command1");
    ASSERT_EQ(stato().tentativi, 1) << "GIOCA clicked, once";
    ASSERT_TRUE(highlighted(Item::Clockwise));
    later();
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, kBackground);
    ASSERT_TRUE(onNumeral(3)) << "switch 2 chose clockwise";
    EXPECT_FALSE(menu.isVisible()) << "the right button is the switch's";
    for (int i = 0; i < 2; ++i) {
        later();
        // Each left click moves the sun one numeral on, from 3 to 5.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, kBareDial);
    }
    ASSERT_TRUE(onNumeral(5));
    later();
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, kBareDial);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_FALSE(menu.isVisible());

    // The keyboard still opens it.
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }));
    // The popup is closed while the window is still whole, before the menu goes out of scope.
    menu.close();
}

TEST_F(SwitchTest, TheMouseTheArrowsAndEscapeStillPlayAndTheScanGivesWay) {
    using namespace clockwise_from_two;
    play(SwitchMode::One);
    ask(1, 2);
    // A drag from the sun while the directions are offered.
    press(kStartSun);
    // The first movement makes the press a drag, and the scan has to let go: no highlight and no
    // step pending, or two hands would move one sun.
    moveTo(kBareDial);
    EXPECT_EQ(highlight(), std::nullopt) << "the mouse carries the sun";
    EXPECT_FALSE(time->waiting());
    // Time enough for a step of the scan, to show that none comes during the drag.
    later(kFirstItem);
    moveTo(kNumeral5);
    release(kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(highlighted(Item::Gioca));

    // The arrows take the scan's sun over, and Enter drops it as always.
    ask(1, 2);
    later();
    space();
    ASSERT_TRUE(onNumeral(3));
    // The arrow goes on from where the scan had the sun, 3 to 4, and does not start again from 2.
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(form.carry().way(), Carry::Way::Keys);
    EXPECT_FALSE(time->waiting()) << "the scan no longer moves it";
    // Again longer than a step: the sun has to be on 4 still, since the keys carry it now.
    later(kFirstItem);
    EXPECT_EQ(form.carry().steppedTo(), 4);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    later();
    // Dropped on 5, three numerals clockwise from 2, for the second point.
    enter();
    EXPECT_EQ(stato().punti, 2);

    // Escape puts the scan's sun back.
    ask(1, 2);
    later();
    space();
    // Leaves the put-back as the one outcome in the list.
    told.clear();
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(told, std::vector{Outcome::PutBack});
    EXPECT_TRUE(highlighted(Item::Sun));
    EXPECT_FALSE(time->waiting());

    // A right click, switch 2, drops a sun the arrows carry, as Enter does, even one on a button,
    // which takes no focus from the dial and the sun.
    QTest::keyClick(form.windowHandle(), Qt::Key_Left);
    later();
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, middleOf("Command2"));
    EXPECT_EQ(told.back(), Outcome::Wrong) << "dropped on 1";
    EXPECT_FALSE(form.carry().isCarrying());
    // One attempt for each of the three questions; AGGIORNA would have set the count to 0.
    EXPECT_EQ(stato().tentativi, 3) << "AGGIORNA was not pressed";
}

TEST_F(SwitchTest, TheSunTheScanPicksUpHasTheDialsKeysWhereverARightClickLeftThem) {
    play(SwitchMode::Two);
    ask(1, 2);
    later();
    // The pointer is over a button, yet the press is switch 2 and chooses the highlighted
    // direction. The dial must have the focus afterwards for its keys to work on the sun being
    // carried.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, middleOf("Command2"));
    ASSERT_TRUE(onNumeral(3)) << "switch 2 chose clockwise";
    EXPECT_EQ(QApplication::focusWidget(), control("Picture1"));
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_FALSE(form.carry().isCarrying()) << "Tab takes the keys, and the sun goes back";
    EXPECT_TRUE(e().Image1[2].visible);
}

TEST_F(SwitchTest, TabAndAFingerPlayBesideTheSwitches) {
    using namespace clockwise_from_two;
    // Static, so the touch device is registered with Qt once in the process, even when the test is
    // repeated.
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    play(SwitchMode::One);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control("Command1")) << "Tab moves the keys as always";
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control("Command2"));
    ask(1, 2);
    // The temporary sends its touch event when it is destroyed at the end of the statement, so
    // press, moves and release arrive one by one.
    QTest::touchEvent(form.windowHandle(), touchScreen).press(0, kStartSun);
    QTest::touchEvent(form.windowHandle(), touchScreen).move(0, kBareDial);
    EXPECT_EQ(highlight(), std::nullopt) << "the finger carries the sun";
    QTest::touchEvent(form.windowHandle(), touchScreen).move(0, kNumeral5);
    QTest::touchEvent(form.windowHandle(), touchScreen).release(0, kNumeral5);
    EXPECT_EQ(stato().punti, 1);
    EXPECT_TRUE(highlighted(Item::Gioca));
}

TEST_F(SwitchTest, SwitchedOffInTheMiddleOfAScanItPutsTheSunBackAndTheWindowIsTheDesignsAgain) {
    // Taken before a mode is set: this is the picture the window has to return to, pixel for
    // pixel.
    const QImage design = form.grab().toImage();
    play(SwitchMode::One);
    EXPECT_NE(form.grab().toImage(), design) << "the ring around GIOCA";
    ask(1, 2);
    later();
    space();
    ASSERT_TRUE(onNumeral(3));
    // Switched off while the scan carries the sun, so the change of mode has to put it back and
    // stop the clock as well as hide the highlight.
    play(SwitchMode::Off);
    EXPECT_FALSE(form.carry().isCarrying());
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_FALSE(time->waiting());
    // AGGIORNA clears the question and the counts, and the move takes the pointer off the
    // controls, so what the game itself draws is as it was when the first picture was taken.
    control<QPushButton>("Command2")->click();
    moveTo(clockwise_from_two::kBackground);
    EXPECT_EQ(form.grab().toImage(), design) << "nothing of the switches is left on the window";
    space();
    EXPECT_EQ(stato().tentativi, 0) << "Space is no switch again";
}

// The voice says each item as the scan reaches it, after what the game says of the play, and one
// switch's next step waits for it; a voice that never begins holds nothing up.
class SwitchesWithAVoice : public SwitchTest {
protected:
    // The base has to come first: it installs the fake clock. The voice is in place before the
    // mode is set, so the scan has it from the start.
    void SetUp() override {
        SwitchTest::SetUp();
        voice = new FakeVoice;
        form.announcer().startSounds(nullptr, voice, false, true);
        play(SwitchMode::One);
    }
    // An empty string when nothing has been said yet, as back() on an empty list is undefined.
    QString lastSaid() const { return voice->said.empty() ? QString() : voice->said.back(); }

    FakeVoice* voice = nullptr;
};

TEST_F(SwitchesWithAVoice, SaysEachItemAfterTheQuestionAndEachStepWaitsForIt) {
    ask(1, 2);
    ASSERT_EQ(lastSaid(), QStringLiteral("Il sole è sul 2. Giralo di un quarto di giro in senso "
                                         "orario."));
    // The voice has not begun, but the time allowed for that is not up, so the first item waits
    // behind the question.
    later(2s);
    EXPECT_EQ(voice->said.size(), 1U) << "the question is not cut off";
    voice->begin();
    later(10s);
    EXPECT_EQ(voice->said.size(), 1U) << "nor while it is said";
    voice->finish();
    EXPECT_EQ(lastSaid(), QStringLiteral("Senso orario"));
    // The item's time is counted from when the question ended, not from when it was asked.
    EXPECT_EQ(time->left(), kFirstItem);

    voice->begin();
    // Eight seconds, well over the 3 s of the first item. The step is due but held back by the
    // sentence, so finish() below brings it at once with no further time passing.
    later(kFirstItem + 5s);
    EXPECT_TRUE(highlighted(Item::Clockwise)) << "the step waits for the voice";
    voice->finish();
    EXPECT_TRUE(highlighted(Item::Anticlockwise)) << "and comes as soon as it has finished";
    EXPECT_EQ(lastSaid(), QStringLiteral("Senso antiorario"));

    // A sentence that never begins holds nothing up: the scan goes on at its interval.
    later(kInterval);
    ASSERT_TRUE(highlighted(Item::Clockwise));
    later(1s);
    space();
    EXPECT_EQ(lastSaid(), QStringLiteral("3")) << "each numeral as the sun reaches it";
    voice->begin();
    voice->finish();
    // The voice finished with no time passing, so the first numeral lasts its usual 3 s and the
    // sun goes on to 4.
    later(kFirstItem);
    EXPECT_EQ(lastSaid(), QStringLiteral("4"));
}

TEST_F(SwitchesWithAVoice, AQuestionTheVoiceNeverBeginsHoldsTheFirstItemALittleWhileOnly) {
    ask(1, 2);
    // One millisecond short of the limit the question is still the only thing said; at the limit
    // the scan speaks its first item and starts that item's full time.
    later(SwitchInput::kVoiceToStart - 1ms);
    EXPECT_EQ(voice->said.size(), 1U);
    later(1ms);
    EXPECT_EQ(lastSaid(), QStringLiteral("Senso orario"));
    EXPECT_EQ(time->left(), kFirstItem);
}

TEST_F(SwitchesWithAVoice, AVoiceThatNeverEndsHoldsAStepForTheLongestSentenceAtMost) {
    ask(1, 2);
    voice->begin();
    voice->finish();
    // The first begin and finish were the question's. This begins the sentence for "Senso orario"
    // and leaves it without an end.
    voice->begin();
    // The item's own 3 s are up long before this, so it is the limit on a sentence, not the
    // interval, that decides when the step comes.
    later(SwitchInput::kLongestSentence - 1ms);
    ASSERT_TRUE(highlighted(Item::Clockwise)) << "its sentence is still said";
    later(1ms);
    EXPECT_TRUE(highlighted(Item::Anticlockwise)) << "counted from the moment it was said";
}

// A screen reader hears the direction reached aside, and the numeral as the focused dial's value.
TEST_F(SwitchTest, AScreenReaderReadsTheNumeralReachedAsTheDialsValue) {
    play(SwitchMode::One);
    ask(0, 1);
    later(kFirstItem);
    later();
    space();
    QAccessibleInterface* dial = QAccessible::queryAccessibleInterface(control("Picture1"));
    // Position 0 is read as the numeral on the dial, "12". The question starts on 1 and turns
    // anticlockwise, so the next step reads "11".
    EXPECT_EQ(dial->text(QAccessible::Value), QStringLiteral("12"));
    later(kFirstItem);
    EXPECT_EQ(dial->text(QAccessible::Value), QStringLiteral("11"));
}

TEST_F(SwitchTest, InAKioskTheSwitchesPlayAndTheRightClickOpensNothing) {
    form.hide();
    // The form becomes part of the kiosk's window, so the events below go to the kiosk's handle
    // and not through space() and enter(), which send to the form's own.
    KioskWindow kiosk(form);
    kiosk.show();
    kiosk.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kiosk));
    play(SwitchMode::Two);
    random.pushQuestion(0, 5);
    // Presses GIOCA. The next Space moves from clockwise to anticlockwise, and the right click
    // chooses it, which takes the sun from 5 to 4.
    QTest::keyClick(kiosk.windowHandle(), Qt::Key_Space);
    later();
    QTest::keyClick(kiosk.windowHandle(), Qt::Key_Space);
    later();
    QTest::mouseClick(kiosk.windowHandle(), Qt::RightButton, {},
                      form.mapTo(&kiosk, clockwise_from_two::kBackground));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // On to 3 and then 2, a quarter turn anticlockwise from 5, where Return drops it for the
    // point.
    for (int i = 0; i < 2; ++i) {
        later();
        QTest::keyClick(kiosk.windowHandle(), Qt::Key_Space);
    }
    later();
    QTest::keyClick(kiosk.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(stato().punti, 1);
}

}  // namespace
}  // namespace testing
}  // namespace quartigiro
