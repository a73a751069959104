// The dial as assistive technology sees it, through Qt's accessibility API alone (no bus): its
// role, name, value and description along a whole question, and the notification that says an
// outcome. Whether the events reach a screen reader is played out over AT-SPI in
// tests/accessibility (Qt sends no events here: the offscreen platform has no accessibility).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <ostream>

#include "SpokenNotice.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

class AccessibilityTest : public testing::WindowFixture {
protected:
    QWidget* dialWidget() { return control("Picture1"); }
    QAccessibleInterface* dial() { return QAccessible::queryAccessibleInterface(dialWidget()); }
    QString description() { return dial()->text(QAccessible::Description); }
    int value() { return dial()->valueInterface()->currentValue().toInt(); }

    void key(Qt::Key k) { QTest::keyClick(dialWidget(), k); }

    // The notification a screen reader speaks as it appears: its text while it shows, else
    // nothing.
    QString notice() {
        auto* widget = form.findChild<SpokenNotice*>();
        EXPECT_NE(widget, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(accessible->role(), QAccessible::Notification);
        return widget->isVisible() ? accessible->text(QAccessible::Name) : QString();
    }
};

TEST_F(AccessibilityTest, TheDialIsADialNamedForTheClockWithTheKeysAsItsDescription) {
    QAccessibleInterface* accessible = dial();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Dial);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Quadrante dell'orologio"));
    EXPECT_EQ(description(), dialWidget()->accessibleDescription());
    EXPECT_TRUE(description().contains(QStringLiteral("Esc")));
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 12);
    EXPECT_FALSE(accessible->valueInterface()->currentValue().isValid()) << "no question yet";
    EXPECT_TRUE(accessible->state().focusable);
}

struct Question {
    int senso;
    int partenza;
    const char* said;
    friend std::ostream& operator<<(std::ostream& out, const Question& q) { return out << q.said; }
};

class AfterGioca : public AccessibilityTest, public ::testing::WithParamInterface<Question> {};

TEST_P(AfterGioca, TheDialSaysWhereTheSunIsAndWhichWayToTurnIt) {
    const Question& q = GetParam();
    ask(q.senso, q.partenza);
    EXPECT_EQ(description(), QString::fromUtf8(q.said));
    EXPECT_EQ(value(), q.partenza == 0 ? 12 : q.partenza);
    // A screen reader reads the description as the dial takes the focus.
    EXPECT_TRUE(dial()->state().focused);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AfterGioca,
    ::testing::Values(
        Question{1, 5, "Il sole è sul 5. Giralo di un quarto di giro in senso orario."},
        Question{0, 8, "Il sole è sull'8. Giralo di un quarto di giro in senso antiorario."},
        Question{2, 0, "Il sole è sul 12. Giralo di un quarto di giro in senso antiorario."},
        Question{1, 11, "Il sole è sull'11. Giralo di un quarto di giro in senso orario."},
        Question{2, 1, "Il sole è sull'1. Giralo di un quarto di giro in senso antiorario."}));

TEST_F(AccessibilityTest, EachArrowSaysTheNumeralReachedAndChangesTheValue) {
    ask(1, 10);
    const struct {
        Qt::Key key;
        const char* said;
        int value;
    } steps[] = {{Qt::Key_Right, "Sull'11.", 11}, {Qt::Key_Right, "Sul 12.", 12},
                 {Qt::Key_Right, "Sull'1.", 1},   {Qt::Key_Left, "Sul 12.", 12},
                 {Qt::Key_Left, "Sull'11.", 11},  {Qt::Key_Left, "Sul 10.", 10}};
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(description(), QString::fromUtf8(step.said));
        EXPECT_EQ(value(), step.value);
        EXPECT_EQ(dial()->text(QAccessible::Value), QString::number(step.value));
        EXPECT_EQ(notice(), QString()) << "a step is heard as the value, not as a notification";
    }
}

struct Ending {
    const char* what;
    int senso;
    int partenza;
    Qt::Key direction;
    int steps;
    Qt::Key last;
    const char* said;
    int value;  // the numeral the sun is on afterwards
    friend std::ostream& operator<<(std::ostream& out, const Ending& e) { return out << e.what; }
};

class KeyboardEnding : public AccessibilityTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(KeyboardEnding, IsSaidAndShownAsANotification) {
    const Ending& c = GetParam();
    ask(c.senso, c.partenza);
    for (int i = 0; i < c.steps; ++i) {
        key(c.direction);
    }
    key(c.last);
    EXPECT_EQ(notice(), QString::fromUtf8(c.said));
    EXPECT_EQ(description(), QString::fromUtf8(c.said));
    EXPECT_EQ(value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Endings, KeyboardEnding,
                         ::testing::Values(Ending{"right", 1, 5, Qt::Key_Right, 3, Qt::Key_Return,
                                                  "Giusto! Punteggio 1.", 8},
                                           Ending{"wrong", 1, 5, Qt::Key_Left, 3, Qt::Key_Space,
                                                  "Sbagliato. Punteggio -1.", 5},
                                           Ending{"put back", 0, 5, Qt::Key_Left, 2, Qt::Key_Escape,
                                                  "Il sole è tornato sul 5.", 5},
                                           Ending{"put back on 8", 0, 8, Qt::Key_Right, 1,
                                                  Qt::Key_Escape, "Il sole è tornato sull'8.", 8}));

TEST_F(AccessibilityTest, AMouseDropIsSaidAsAKeyboardDropIs) {
    ask(1, 2);
    press(middleOfSun(2));
    moveTo(onDial(200, 120));
    moveTo(middleOfNumeral(5));
    release(middleOfNumeral(5));
    EXPECT_EQ(notice(), QStringLiteral("Giusto! Punteggio 1."));
    EXPECT_EQ(description(), QStringLiteral("Giusto! Punteggio 1."));

    ask(1, 2);
    EXPECT_EQ(notice(), QString()) << "GIOCA is heard as the dial takes the focus";
    press(middleOfSun(2));
    moveTo(onDial(200, 120));
    moveTo({340, 300});
    release({340, 300});
    EXPECT_EQ(notice(), QStringLiteral("Il sole è tornato sul 2."));
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2."));
}

TEST_F(AccessibilityTest, EscapeDuringAMouseDragIsHeardAsTheSunPutBack) {
    ask(1, 2);
    press(middleOfSun(2));
    moveTo(onDial(200, 120));
    moveTo(middleOfNumeral(5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(notice(), QStringLiteral("Il sole è tornato sul 2."));
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2."));
    release(middleOfNumeral(5));
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2.")) << "no drop to tell of";
}

// Counts the times a widget appears.
class Appearances : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

TEST_F(AccessibilityTest, TheSameSentenceTwiceAppearsTwice) {
    ask(1, 2);
    Appearances appearances;
    form.findChild<SpokenNotice*>()->installEventFilter(&appearances);
    for (int i = 0; i < 2; ++i) {
        press(middleOfSun(2));
        moveTo(onDial(200, 120));
        moveTo({340, 300});
        release({340, 300});
        EXPECT_EQ(notice(), QStringLiteral("Il sole è tornato sul 2."));
    }
    EXPECT_EQ(appearances.count, 2);
}

TEST_F(AccessibilityTest, ANewGameGivesTheKeysBackAsTheDescription) {
    ask(1, 2);
    click("Command2");
    EXPECT_EQ(description(), dialWidget()->accessibleDescription());
    EXPECT_FALSE(dial()->valueInterface()->currentValue().isValid());
}

TEST_F(AccessibilityTest, TheTextsFollowTheScoreAndTheFaceTheGameShows) {
    // Two wrong answers, then a right one: the sentence reads the score the window shows.
    for (const char* expected :
         {"Sbagliato. Punteggio -1.", "Sbagliato. Punteggio -2.", "Giusto! Punteggio -1."}) {
        const bool right = QString::fromUtf8(expected).startsWith(QStringLiteral("Giusto"));
        ask(1, 3);
        for (int i = 0; i < 3; ++i) {
            key(right ? Qt::Key_Right : Qt::Key_Left);
        }
        key(Qt::Key_Return);
        EXPECT_EQ(notice(), QString::fromUtf8(expected));
        EXPECT_EQ(description(), QString::fromUtf8(expected));
        EXPECT_EQ(control<QLabel>("lblPunti")->text(),
                  QString::fromUtf8(expected).section(QLatin1Char(' '), -1).chopped(1));
    }
}

}  // namespace
}  // namespace quartigiro
