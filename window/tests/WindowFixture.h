// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "DialGeometry.h"
#include "Form1.h"
#include "ScriptedRandom.h"

namespace quartigiro::testing {

// The real window, shown on the offscreen platform and driven through its window handle, so
// that Qt routes every event (and the mouse grab during a drag) as it does on a desktop.
class WindowFixture : public ::testing::Test {
public:
    // The window point of a dial client point.
    static constexpr QPoint onDial(int x, int y) {
        return {x + dial::kClientLeft, y + dial::kClientTop};
    }

protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void TearDown() override {
        // Never leave a button held for the next test.
        if (held_) {
            QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, last_);
        }
    }

    template <typename T = QWidget>
    T* control(const char* name) {
        T* found = form.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks GIOCA with the next question fixed: direction 0, 1 or 2 and start position 0..11.
    void ask(int senso, int partenza) {
        random.pushQuestion(senso, partenza);
        click("Command1");
    }

    void click(const char* button) {
        QWidget* widget = control(button);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(&form, widget->rect().center()));
    }

    // Window points of places on the dial.
    QPoint middleOfSun(int k) const {
        const DialPicture& sun = e().Image1[k];
        return onDial(sun.left + 16, sun.top + 16);
    }
    QPoint middleOfNumeral(int k) const {
        const NumeralTarget& t = e().numeralTargets[k];
        return onDial(t.left + t.width / 2, t.top + t.height / 2);
    }
    QPoint middleOf(const char* name) {
        QWidget* widget = control(name);
        return widget->mapTo(&form, widget->rect().center());
    }

    void press(QPoint p) {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, p);
        held_ = true;
        last_ = p;
    }
    void moveTo(QPoint p) {
        QTest::mouseMove(form.windowHandle(), p);
        last_ = p;
    }
    void release(QPoint p) {
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, p);
        held_ = false;
    }

    const ElementModel& e() const { return form.game().elementi(); }
    const StatoGioco& stato() const { return form.game().stato(); }

    ScriptedRandom random;
    Form1 form{random, QStringLiteral("https://www.example.org/quartigiro")};

private:
    bool held_ = false;
    QPoint last_;
};

}  // namespace quartigiro::testing
