// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What a play sets off happens in one order, and each step finds the ones before it done. A
// screen reader reads the dial out as it takes the keys after a new question: by then the question
// must be its description, the attempts counter named for its number and the direction picture
// shown. The sound and the sentence of a drop come once the window shows it: the pointer is the
// arrow again, the face shows and the score is named for its number. A switch's scan tells the
// first item it offers last of all, once the dial has the keys with the question.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QObject>

#include "Announcer.h"
#include "SwitchInput.h"
#include "WindowFixture.h"

namespace quartigiro::testing {
namespace {

// What assistive technology would read at a moment of a play.
struct Seen {
    QString dialDescription;
    QString attemptsName;
    QString scoreName;
    bool clockwisePicture = false;
    bool happyFace = false;
    bool dragPointer = false;
};

class ReactionTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    Seen seeNow() {
        const auto text = [](QWidget* widget, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(widget)->text(t);
        };
        return {text(control("Picture1"), QAccessible::Description),
                text(control("lblTenta"), QAccessible::Name),
                text(control("lblPunti"), QAccessible::Name),
                control("imgOrario")->isVisible(),
                control("imgHappy")->isVisible(),
                QGuiApplication::overrideCursor() != nullptr};
    }
};

// Sees the window as the dial takes the keys.
class AtFocus : public QObject {
public:
    AtFocus(QWidget* dial, std::function<Seen()> see) : see_(std::move(see)) {
        dial->installEventFilter(this);
    }
    std::optional<Seen> seen;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && !seen) {
            seen = see_();
        }
        return false;
    }

private:
    std::function<Seen()> see_;
};

TEST_F(ReactionTest, TheDialTakesTheKeysOfANewQuestionOnlyOnceItIsShownCountedAndTold) {
    AtFocus atFocus(control("Picture1"), [this] { return seeNow(); });
    ask(1, 2);
    ASSERT_TRUE(atFocus.seen.has_value()) << "the dial took the keys";
    EXPECT_EQ(atFocus.seen->dialDescription,
              QStringLiteral("Il sole è sul 2. Giralo di un quarto di giro in senso orario."));
    EXPECT_EQ(atFocus.seen->attemptsName, QStringLiteral("Tentativi: 1"));
    EXPECT_TRUE(atFocus.seen->clockwisePicture);
}

TEST_F(ReactionTest, ADropIsToldOnlyOnceThePointerTheFaceAndTheScoreShowIt) {
    ask(1, 2);
    std::optional<Seen> atTold;
    QObject::connect(&form.announcer(), &Announcer::told, &form,
                     [&](Outcome, const QString&) { atTold = seeNow(); });
    press(middleOfSun(2));
    moveTo(middleOfNumeral(5));
    ASSERT_TRUE(seeNow().dragPointer);
    release(middleOfNumeral(5));
    ASSERT_TRUE(atTold.has_value()) << "the drop was told";
    EXPECT_FALSE(atTold->dragPointer) << "the arrow again";
    EXPECT_TRUE(atTold->happyFace);
    EXPECT_EQ(atTold->scoreName, QStringLiteral("Punteggio: 1"));
}

TEST_F(ReactionTest, AScanTellsItsFirstItemOnlyOnceTheDialHasTheKeysWithTheQuestion) {
    form.switches().setMode(SwitchMode::One);
    std::optional<Seen> atItem;
    bool dialHadTheKeys = false;
    QObject::connect(&form.announcer(), &Announcer::reachedTold, &form, [&](const QString&) {
        atItem = seeNow();
        dialHadTheKeys = QApplication::focusWidget() == control("Picture1");
    });
    ask(1, 2);
    ASSERT_TRUE(atItem.has_value()) << "the first direction was told";
    EXPECT_TRUE(dialHadTheKeys);
    EXPECT_EQ(atItem->dialDescription,
              QStringLiteral("Il sole è sul 2. Giralo di un quarto di giro in senso orario."));
    EXPECT_EQ(atItem->attemptsName, QStringLiteral("Tentativi: 1"));
}

}  // namespace
}  // namespace quartigiro::testing
