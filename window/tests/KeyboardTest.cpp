// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <array>
#include <cstdlib>
#include <ostream>
#include <random>

#include "WindowFixture.h"

namespace quartigiro {
namespace {

// Plays the game with keys alone and expects the same model and score as with the mouse: arrows
// carry the sun from numeral to numeral, Enter or Space drops it, and Escape or leaving the dial
// puts it back. Keys go to whatever widget has the focus, so where the focus stands decides what a
// key does, and many tests check it between steps. Asking a question moves the focus to the dial,
// which is why a test can send arrows straight after ask(). The last test mixes all of this at
// random and checks the rules after the keys.
class KeyboardTest : public testing::WindowFixture {
protected:
    void key(Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The focus is looked up again for each press, so key(Qt::Key_Tab, 3) walks on through
            // three controls. Some widget must have the focus, or there is nothing to send the key
            // to.
            QTest::keyClick(QApplication::focusWidget(), k);
        }
    }
    void backTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

// One question, the keys that answer it and the score expected from zero. With senso 1 the answer
// lies three steps to the right, with 0 or 2 three to the left: from 2, three rights reach 5 and
// score 1, while three lefts pass 1 and 0 to reach 11 and score -1.
struct KeyGame {
    const char* what;
    int senso;
    int partenza;
    Qt::Key direction;
    int steps;
    Qt::Key drop;
    int punti;
    friend std::ostream& operator<<(std::ostream& out, const KeyGame& g) { return out << g.what; }
};

class KeyboardGame : public KeyboardTest, public ::testing::WithParamInterface<KeyGame> {};

TEST_P(KeyboardGame, IsJudgedAsTheSameDropWithTheMouse) {
    const KeyGame& g = GetParam();
    ask(g.senso, g.partenza);
    key(g.direction, g.steps);
    key(g.drop);
    EXPECT_EQ(stato().punti, g.punti);
    EXPECT_EQ(e().imgHappy.visible, g.punti > 0);
    EXPECT_EQ(e().imgNo.visible, g.punti < 0);
    EXPECT_EQ(focus(), control("Picture1"));
}

// The last game goes twelve steps from 6 back to 6. Dropping there is still judged, as a wrong
// answer costing a point, unlike Escape, which returns the sun without touching the score.
INSTANTIATE_TEST_SUITE_P(
    Games, KeyboardGame,
    ::testing::Values(
        KeyGame{"clockwise from 2, Enter", 1, 2, Qt::Key_Right, 3, Qt::Key_Return, 1},
        KeyGame{"anticlockwise from 1, Space", 0, 1, Qt::Key_Left, 3, Qt::Key_Space, 1},
        KeyGame{"around past 12", 2, 11, Qt::Key_Left, 3, Qt::Key_Enter, 1},
        KeyGame{"the wrong way", 1, 2, Qt::Key_Left, 3, Qt::Key_Return, -1},
        KeyGame{"a full turn back to the start", 1, 6, Qt::Key_Right, 12, Qt::Key_Return, -1}));

TEST_F(KeyboardTest, TheArrowsCarryTheSunAndTheGreenHandFollows) {
    ask(1, 2);
    key(Qt::Key_Right);
    EXPECT_FALSE(e().Image1[2].visible) << "picked up, as when dragged over the dial";
    EXPECT_TRUE(e().lnDopo.visible);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{272, 168})) << "the marker of 3";
    // Two steps back from 3 pass over the start at 2 and end on 1: going over the start does not
    // put the sun down.
    key(Qt::Key_Left, 2);
    EXPECT_EQ(e().lnDopo.end, (DialPoint{216, 72})) << "the marker of 1";
}

TEST_F(KeyboardTest, EscapePutsTheSunBackAsADropOnTheDial) {
    ask(1, 2);
    key(Qt::Key_Right, 2);
    key(Qt::Key_Escape);
    EXPECT_TRUE(e().Image1[2].visible);
    EXPECT_TRUE(e().imgNo.visible);
    EXPECT_FALSE(e().lnDopo.visible);
    EXPECT_EQ(stato().punti, 0);
    // The carry begins again from the start and not from where Escape ended it: three steps from 2
    // reach 5, the answer, whereas three from 4 would reach 7 and lose a point.
    key(Qt::Key_Right, 3);
    key(Qt::Key_Return);
    EXPECT_EQ(stato().punti, 1) << "and it can be carried again";
}

TEST_F(KeyboardTest, LeavingTheDialWithTabPutsACarriedSunBack) {
    ask(1, 2);
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control("Command1"));
    EXPECT_TRUE(e().Image1[2].visible);
    // Visible alone is not enough: automaticDrag must be set as well for the sun to be ready to be
    // picked up again.
    EXPECT_TRUE(e().Image1[2].automaticDrag);
}

TEST_F(KeyboardTest, WithNoQuestionOrAfterARightAnswerTheKeysDoNothing) {
    const ElementModel idle = e();
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(e(), idle);
    // Without a question the dial refuses the focus, so the keys went to the window itself, and
    // they must not move the focus either.
    EXPECT_EQ(focus(), &form);

    ask(1, 2);
    key(Qt::Key_Right, 3);
    key(Qt::Key_Return);
    ASSERT_EQ(stato().punti, 1);
    // The same keys that have just won are sent again: a question answered rightly is closed and
    // cannot score twice.
    key(Qt::Key_Right, 3);
    key(Qt::Key_Return);
    EXPECT_EQ(stato().punti, 1);
}

TEST_F(KeyboardTest, TheDialIsOnlyInTheRoundOfTabWhileAQuestionIsOpen) {
    key(Qt::Key_Tab, 5);
    EXPECT_EQ(focus(), control("Command1")) << "GIOCA, AGGIORNA, ESCI, the link, GIOCA";
    backTab();
    EXPECT_EQ(focus(), control("lblSito"));

    ask(1, 2);
    backTab();
    EXPECT_EQ(focus(), control("lblSito"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control("Picture1"));

    // AGGIORNA closes the question: the dial leaves the round, and does not keep the keys.
    click("Command2");
    // Without the dial the round has four stops, so four tabs from AGGIORNA come back to it. Were
    // the dial still between the link and GIOCA, the fourth tab would stop on GIOCA.
    key(Qt::Key_Tab, 4);
    EXPECT_EQ(focus(), control("Command2")) << "ESCI, the link, GIOCA, AGGIORNA";
}

TEST_F(KeyboardTest, TheButtonsAndTheLinkWorkFromTheKeyboard) {
    // The question is queued before Space presses GIOCA, so the sun is known to start on 4.
    random.pushQuestion(1, 4);
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), control("Command1"));
    key(Qt::Key_Space);
    EXPECT_EQ(stato().tentativi, 1);
    EXPECT_TRUE(e().Image1[4].visible);
    EXPECT_EQ(focus(), control("Picture1")) << "ready to answer with the arrows";

    key(Qt::Key_Tab, 2);
    ASSERT_EQ(focus(), control("Command2"));
    key(Qt::Key_Return);
    EXPECT_FALSE(e().Image1[4].visible) << "AGGIORNA";

    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control("Command3"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), control("lblSito"));
}

TEST_F(KeyboardTest, EveryControlHasANameAndTheCountersSayWhatTheyCount) {
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty()) {
            continue;  // parts of Qt's own widgets
        }
        // Qt keeps and owns the accessible interfaces it hands out, so they are not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->objectName().toStdString();
    }
    // One question makes the two counters differ, 1 against 0, so a name that never follows its
    // value, or follows the wrong counter, shows up.
    ask(1, 0);
    auto spoken = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(spoken(control("lblTenta")), QStringLiteral("Tentativi: 1"));
    EXPECT_EQ(spoken(control("lblPunti")), QStringLiteral("Punteggio: 0"));
}

// A child hammering the keyboard: random keys from a fixed seed, GIOCA and AGGIORNA among them.
// Whatever the order, the score moves by at most one a key, only a drop moves it, attempts move
// only with GIOCA, and the board never shows both faces or two suns that can be picked up.
TEST_F(KeyboardTest, RandomKeysNeverBreakTheRulesOfTheBoard) {
    constexpr std::array kKeys{Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Return,
                               Qt::Key_Space,   Qt::Key_Escape, Qt::Key_Tab,
                               Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_A};
    // The seed is fixed, so in the same build a failure comes back at the same step, whose number
    // the trace above each check reports.
    std::mt19937 pick(20261215);
    int judged = 0;
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE(::testing::Message() << "key " << i);
        const int punti = stato().punti;
        const int tentativi = stato().tentativi;
        // Of a hundred rolls, 0 to 4 ask a question, 5 and 6 click AGGIORNA, and the other 93 send
        // a key.
        const int roll = static_cast<int>(pick() % 100);
        if (roll < 5) {
            ask(static_cast<int>(pick() % 3), static_cast<int>(pick() % 12));
            ASSERT_EQ(stato().tentativi, tentativi + 1);
            continue;
        }
        if (roll < 7) {
            click("Command2");
            ASSERT_EQ(stato().punti, 0);
            // AGGIORNA may take the score from -7 to 0 at once, so this step skips the limit of
            // one point below; the same reset from the keyboard is left out further down.
            continue;
        }
        random.pushQuestion(1, 0);  // in case the key presses GIOCA
        const Qt::Key k = kKeys[pick() % kKeys.size()];
        // Noted before the key is sent, since Tab or GIOCA moves the focus and the checks below
        // need the widget that received the key.
        QWidget* focused = focus();
        if (focused == control("Command3") && (k == Qt::Key_Return || k == Qt::Key_Space)) {
            continue;  // ESCI would end the test program
        }
        key(k);
        const bool press = k == Qt::Key_Return || k == Qt::Key_Space;
        if (press && focused == control("Command2")) {
            ASSERT_EQ(stato().punti, 0);
            ASSERT_EQ(stato().tentativi, 0);
            continue;
        }
        ASSERT_LE(std::abs(stato().punti - punti), 1);
        ASSERT_EQ(stato().tentativi - tentativi, press && focused == control("Command1") ? 1 : 0);
        if (stato().punti != punti) {
            ASSERT_EQ(focused, control("Picture1")) << "only a drop on the dial scores";
            ++judged;
        }
        ASSERT_FALSE(e().imgHappy.visible && e().imgNo.visible);
        ASSERT_FALSE(e().imgOrario.visible && e().imgAnti.visible);
        int armed = 0;
        for (const DialPicture& sun : e().Image1) {
            armed += sun.visible && sun.automaticDrag ? 1 : 0;
        }
        // None is allowed too: before a question no sun shows, and a sun being carried is hidden.
        ASSERT_LE(armed, 1);
        ASSERT_EQ(control<QLabel>("lblPunti")->text(), QString::number(stato().punti));
        ASSERT_EQ(control<QLabel>("lblTenta")->text(), QString::number(stato().tentativi));
    }
    // Guards against passing for nothing: had the keys seldom reached the dial with a question
    // open, the rules above would hold without being tried.
    EXPECT_GT(judged, 50) << "the keys reached the dial and dropped the sun often enough";
}

}  // namespace
}  // namespace quartigiro
