// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A monkey plays the real window through real mouse, touch and key events for a long time and,
// after every event, holds the game to its promises (Promises.h) and to its own tally of the
// counters. It never takes the game's word for what happened.
//
// QUARTIGIRO_MONKEY_SEED picks the run (it seeds both the monkey and the game's draws), and
// QUARTIGIRO_MONKEY_ACTIONS its length. A failure names both, and the action it happened at.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <iostream>

#include "DialGeometry.h"
#include "Form1.h"
#include "Gestures.h"
#include "Monkey.h"
#include "RunReport.h"
#include "SeededRandom.h"
#include "Settings.h"
#include "WindowHost.h"

namespace quartigiro::monkey {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240917;
// Ten seconds in the Release build, about a minute and a half under the sanitizers; `make
// monkey` plays a million.
constexpr std::uint64_t kDefaultActions = 20000;

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The menu's keys are the active window's.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QPoint gioca() const {
        const QWidget* button = form.findChild<QWidget*>("Command1");
        return button->mapTo(&form, button->rect().center());
    }
    QPoint middleOfSun(int k) const {
        return Places::inWindow({form.game().elementi().Image1[k].left,
                                 form.game().elementi().Image1[k].top, 32, 32})
            .center();
    }

    enum class Way { Dragged, WithTwoClicks };

    // Every few pixels of the window, whatever lies there: the outcome of a drop there, seen
    // through real events, is what the game promises for that place. The sun is carried `way`
    // there from its start by way of the bare dial, so that the green hand shows and the sun is
    // lifted.
    void dropEverywhere(Way way) {
        Monkey monkey(form, settings, draws, seed);
        if (way == Way::WithTwoClicks) {
            monkey.choose(Choice::TwoClicks);
        }
        constexpr int kStep = 4;
        const QPoint bareDial = Places::inWindow({160, 110, 1, 1}).topLeft();
        for (int y = 1; y < form.height(); y += kStep) {
            for (int x = 1; x < form.width(); x += kStep) {
                const DialPicture& sun =
                    form.game().elementi().Image1[form.game().stato().partenza];
                if (!sun.visible || !sun.automaticDrag) {
                    monkey.clickAt(gioca());
                }
                const QPoint from = middleOfSun(form.game().stato().partenza);
                const QPoint to(x, y);
                if (way == Way::Dragged) {
                    monkey.drag(from, {bareDial, to});
                } else {
                    monkey.clickAt(from);
                    monkey.moveTo(bareDial);
                    monkey.moveTo(to);
                    monkey.clickAt(to);
                }
                ASSERT_FALSE(HasFailure()) << "after a drop at " << describe(to);
            }
        }
        EXPECT_GT(monkey.counts().rightDrops, 0);
        EXPECT_GT(monkey.counts().dropsOnButtons, 0);
    }

    std::uint64_t seed = numberFromEnvironment(kSeedVariable, kDefaultSeed);
    SeededRandom draws{seed ^ 0x9e3779b97f4a7c15ULL};
    // The window as the program hosts it, grown-ups' menu included, its choices kept in a folder
    // of the test's own and followed by the game as they change. The folder holds no sound or
    // voice module: those sides stay silent.
    QTemporaryDir settingsFolder;
    Settings settings{SettingsPaths{settingsFolder.filePath(QStringLiteral("user.conf")), {}}};
    WindowHost game{draws, settings, settingsFolder.path()};
    Form1& form = game.form();
};

TEST_F(MonkeyTest, ADropAnywhereInTheWindowEndsAsTheMonkeyExpects) {
    dropEverywhere(Way::Dragged);
}

TEST_F(MonkeyTest, APutDownWithTwoClicksAnywhereInTheWindowEndsAsTheMonkeyExpects) {
    dropEverywhere(Way::WithTwoClicks);
}

TEST_F(MonkeyTest, SeesARightAndAWrongAnswerThroughRealEvents) {
    Monkey monkey(form, settings, draws, seed);
    monkey.clickAt(gioca());
    const StatoGioco& stato = form.game().stato();
    const ElementModel& e = form.game().elementi();
    auto middleOfNumeral = [&e](int k) {
        const NumeralTarget& t = e.numeralTargets[k];
        return Places::inWindow({t.left, t.top, t.width, t.height}).center();
    };
    const QPoint onSun = middleOfSun(stato.partenza);
    const QPoint bareDial = Places::inWindow({160, 110, 1, 1}).topLeft();
    // A quarter turn the way the picture shows.
    const int answer = numeralAfter(stato.partenza, e.imgOrario.visible ? 3 : -3);

    monkey.drag(onSun, {bareDial, middleOfNumeral(numeralAfter(answer, 6))});
    EXPECT_EQ(stato.punti, -1);
    monkey.drag(onSun, {bareDial, middleOfNumeral(answer)});
    EXPECT_EQ(stato.punti, 0);
    EXPECT_EQ(monkey.counts().rightDrops, 1);
    EXPECT_EQ(monkey.counts().wrongDrops, 1);
    monkey.checkInvariants();
}

TEST_F(MonkeyTest, ALongRandomSessionKeepsTheScoreTheCountersAndTheBoardRight) {
    const std::uint64_t actions = numberFromEnvironment(kActionsVariable, kDefaultActions);
    std::cout << "monkey: seed " << seed << ", " << actions << " actions\n";
    Monkey monkey(form, settings, draws, seed);
    monkey.play(actions, seed);

    const Counts& c = monkey.counts();
    std::cout << "monkey: " << summary(c) << '\n';
    if (actions >= 1000 && !HasFailure()) {
        // A monkey whose events went nowhere would agree with a game that did nothing.
        EXPECT_GT(c.rightDrops, 0);
        EXPECT_GT(c.wrongDrops, 0);
        EXPECT_GT(c.dropsElsewhere, 0);
        EXPECT_GT(c.dropsOnButtons, 0);
        EXPECT_GT(c.giocaClicks, 0);
        EXPECT_GT(c.aggiornaClicks, 0);
        EXPECT_GT(c.esciClicks, 0);
        EXPECT_GT(c.linkClicks, 0);
        EXPECT_GT(c.fingerGestures, 0);
        EXPECT_GT(c.keyDrops, 0);
        EXPECT_GT(c.secondFingers, 0);
        EXPECT_GT(c.interruptions, 0);
        EXPECT_GT(c.menusOpened, 0);
        EXPECT_GT(c.menuPicks, 0);
        EXPECT_GT(c.twoClickSwitches, 0);
        EXPECT_GT(c.clickPickUps, 0);
        EXPECT_GT(c.tapPickUps, 0);
        EXPECT_GT(c.clickPutDowns, 0);
        EXPECT_GT(c.tapPutDowns, 0);
        EXPECT_GT(c.followingMoves, 0);
        EXPECT_GT(c.followingInterruptions, 0);
        EXPECT_GT(c.followingPutBacks, 0);
    }
    // A run as long as the default one also plays a while with switches, several times.
    if (actions >= kDefaultActions && !HasFailure()) {
        EXPECT_GT(c.switchModePicks, 0);
        EXPECT_GT(c.switchPresses, 0);
        EXPECT_GT(c.switchPressesTooSoon, 0);
        EXPECT_GT(c.switchDrops, 0);
        EXPECT_GT(c.scanSteps, 0);
        EXPECT_GT(c.scanRests, 0);
    }
}

}  // namespace
}  // namespace quartigiro::monkey
