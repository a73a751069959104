// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A window taken down in the middle of a carry, however the sun is carried, leaves nothing behind:
// the pointer is the arrow again, nothing holds the mouse, and nothing it watched is read after it
// is gone (the sanitizer build reads every case).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>

#include "DialGeometry.h"
#include "Form1.h"
#include "Form1Input.h"
#include "ScriptedRandom.h"

namespace quartigiro::testing {
namespace {

enum class Way { Held, TwoClicks, Keys };

class TakenDownMidCarry : public ::testing::TestWithParam<Way> {};

TEST_P(TakenDownMidCarry, LeavesNoPointerNoHoldAndNothingRead) {
    ScriptedRandom random;
    auto form = std::make_unique<Form1>(random, QStringLiteral("https://www.example.org"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    random.pushQuestion(1, 2);
    QWidget* gioca = form->findChild<QWidget*>(QStringLiteral("Command1"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      gioca->mapTo(form.get(), gioca->rect().center()));
    const DialPicture& sun = form->game().elementi().Image1[2];
    const QPoint onSun(sun.left + 16 + dial::kClientLeft, sun.top + 16 + dial::kClientTop);
    const QPoint onDial(200 + dial::kClientLeft, 120 + dial::kClientTop);
    switch (GetParam()) {
        case Way::Held:
            QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, onSun);
            QTest::mouseMove(form->windowHandle(), onDial);
            break;
        case Way::TwoClicks:
            form->input().setTwoClicks(true);
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onSun);
            QTest::mouseMove(form->windowHandle(), onDial);
            break;
        case Way::Keys:
            QTest::keyClick(form->windowHandle(), Qt::Key_Right);
            break;
    }
    ASSERT_TRUE(form->carry().isCarrying());

    form.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    if (GetParam() == Way::Held) {
        // The button comes up after the window is gone, over another one.
        QWidget other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, {10, 10});
    }
}

std::string wayName(const ::testing::TestParamInfo<Way>& info) {
    switch (info.param) {
        case Way::Held:
            return "Held";
        case Way::TwoClicks:
            return "TwoClicks";
        case Way::Keys:
            return "Keys";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(Ways, TakenDownMidCarry,
                         ::testing::Values(Way::Held, Way::TwoClicks, Way::Keys), wayName);

}  // namespace
}  // namespace quartigiro::testing
