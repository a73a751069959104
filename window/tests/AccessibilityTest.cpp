// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The dial as assistive technology sees it, through Qt's accessibility API alone (no bus): its
// role, name, value and description along a whole question, and what a screen reader says besides
// what it reads as the focus moves and the value changes. Whether the events reach a screen reader
// is played out over AT-SPI in tests/accessibility (the offscreen platform has no bridge: here the
// events are caught on their way to it).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QtGlobal>
#include <ostream>

#include "Announcer.h"
#include "FakeScanTime.h"
#include "Notification.h"
#include "SwitchInput.h"
#include "WindowFixture.h"

namespace quartigiro {
namespace {

// The sentences a screen reader speaks from the events sent since it was made, other than those
// it reads from the focused object as the focus moves or its value changes. Qt's AT-SPI bridge
// decides which events carry speech: from Qt 6.8 a new description of the focused object (the
// bridge sends its text) and an announcement; before, only a notification as it appears.
class Listener : public QObject {
public:
    explicit Listener(QWidget* dial) : dial_(dial) {
        self_ = this;
        QAccessible::installUpdateHandler(&Listener::update);
        if (auto* notice = dial->findChild<Notification*>()) {
            notice->installEventFilter(this);
        }
    }
    ~Listener() override {
        QAccessible::installUpdateHandler(nullptr);
        self_ = nullptr;
    }

    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(watched);
            EXPECT_EQ(notice->role(), QAccessible::Notification);
            heard << notice->text(QAccessible::Name);
        }
        return false;
    }

private:
    static void update(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            self_->heard << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        } else if (event->type() == QAccessible::DescriptionChanged &&
                   event->object() == self_->dial_ && self_->dial_->hasFocus()) {
            self_->heard << event->accessibleInterface()->text(QAccessible::Description);
        }
#else
        Q_UNUSED(event);
#endif
    }

    static inline Listener* self_ = nullptr;
    QWidget* dial_;
};

class AccessibilityTest : public testing::WindowFixture {
protected:
    QWidget* dialWidget() { return control("Picture1"); }
    QAccessibleInterface* dial() { return QAccessible::queryAccessibleInterface(dialWidget()); }
    QString description() { return dial()->text(QAccessible::Description); }
    int value() { return dial()->valueInterface()->currentValue().toInt(); }

    void key(Qt::Key k) { QTest::keyClick(dialWidget(), k); }

    // What a screen reader has said aside since the last call.
    QStringList heard() {
        QStringList said = listener_.heard;
        listener_.heard.clear();
        return said;
    }

    Listener listener_{control("Picture1")};
};

TEST_F(AccessibilityTest, TheDialIsADialNamedForTheClockWithTheKeysAsItsDescription) {
    QAccessibleInterface* accessible = dial();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Dial);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Quadrante dell'orologio"));
    // The same keys as GIOCA tells on the way to the dial.
    EXPECT_EQ(description(), control("Command1")->accessibleDescription());
    EXPECT_TRUE(description().contains(QStringLiteral("Esc")));
    ASSERT_NE(accessible->valueInterface(), nullptr);
    // The numerals go round: no bounds, or a screen reader reads the numeral as a percentage.
    EXPECT_FALSE(accessible->valueInterface()->minimumValue().isValid());
    EXPECT_FALSE(accessible->valueInterface()->maximumValue().isValid());
    EXPECT_FALSE(accessible->valueInterface()->currentValue().isValid()) << "no question yet";
    EXPECT_FALSE(dialWidget()->hasFocus()) << "nothing to read out on an empty clock";
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(control("Command1"))->text(QAccessible::Description),
        description())
        << "GIOCA tells the keys of the dial it leads to";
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
    // A screen reader reads the description as the dial takes the focus, and only then.
    EXPECT_TRUE(dial()->state().focused);
    EXPECT_EQ(heard(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AfterGioca,
    ::testing::Values(
        Question{1, 5, "Il sole è sul 5. Giralo di un quarto di giro in senso orario."},
        Question{0, 8, "Il sole è sull'8. Giralo di un quarto di giro in senso antiorario."},
        Question{2, 0, "Il sole è sul 12. Giralo di un quarto di giro in senso antiorario."},
        Question{1, 11, "Il sole è sull'11. Giralo di un quarto di giro in senso orario."},
        Question{2, 1, "Il sole è sull'1. Giralo di un quarto di giro in senso antiorario."}));

TEST_F(AccessibilityTest, EachArrowIsHeardAsTheValueAloneWhileTheQuestionStaysTheDescription) {
    ask(1, 10);
    const QString question = description();
    heard();
    const struct {
        Qt::Key key;
        int value;
    } steps[] = {{Qt::Key_Right, 11}, {Qt::Key_Right, 12}, {Qt::Key_Right, 1},
                 {Qt::Key_Left, 12},  {Qt::Key_Left, 11},  {Qt::Key_Left, 10}};
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(value(), step.value);
        EXPECT_EQ(dial()->text(QAccessible::Value), QString::number(step.value));
        EXPECT_EQ(description(), question);
        EXPECT_EQ(heard(), QStringList()) << "a step is heard as the value, and only as that";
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

TEST_P(KeyboardEnding, IsHeardOnceAndStaysTheDescription) {
    const Ending& c = GetParam();
    ask(c.senso, c.partenza);
    for (int i = 0; i < c.steps; ++i) {
        key(c.direction);
    }
    heard();
    key(c.last);
    EXPECT_EQ(heard(), QStringList{QString::fromUtf8(c.said)});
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
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Giusto! Punteggio 1.")});
    EXPECT_EQ(description(), QStringLiteral("Giusto! Punteggio 1."));

    ask(1, 2);
    EXPECT_EQ(heard(), QStringList()) << "GIOCA is heard as the dial takes the focus";
    press(middleOfSun(2));
    moveTo(onDial(200, 120));
    moveTo({340, 300});
    release({340, 300});
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Il sole è tornato sul 2.")});
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2."));
}

TEST_F(AccessibilityTest, EscapeDuringAMouseDragIsHeardAsTheSunPutBack) {
    ask(1, 2);
    press(middleOfSun(2));
    moveTo(onDial(200, 120));
    moveTo(middleOfNumeral(5));
    heard();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Il sole è tornato sul 2.")});
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2."));
    release(middleOfNumeral(5));
    EXPECT_EQ(heard(), QStringList()) << "no drop to tell of";
    EXPECT_EQ(description(), QStringLiteral("Il sole è tornato sul 2."));
}

TEST_F(AccessibilityTest, TheSameSentenceTwiceIsHeardTwice) {
    ask(1, 2);
    heard();
    for (int i = 0; i < 2; ++i) {
        press(middleOfSun(2));
        moveTo(onDial(200, 120));
        moveTo({340, 300});
        release({340, 300});
    }
    EXPECT_EQ(heard(), QStringList(2, QStringLiteral("Il sole è tornato sul 2.")));
}

TEST_F(AccessibilityTest, APutBackAsTheFocusLeavesIsHeardThoughTheDialHasNoFocus) {
    ask(0, 5);
    key(Qt::Key_Left);
    heard();
    QTest::keyClick(dialWidget(), Qt::Key_Tab);
    ASSERT_FALSE(dialWidget()->hasFocus());
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Il sole è tornato sul 5.")});
}

TEST_F(AccessibilityTest, ANewGameGivesTheKeysBackAsTheDescription) {
    ask(1, 2);
    click("Command2");
    EXPECT_EQ(description(), control("Command1")->accessibleDescription());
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
        heard();
        key(Qt::Key_Return);
        EXPECT_EQ(heard(), QStringList{QString::fromUtf8(expected)});
        EXPECT_EQ(description(), QString::fromUtf8(expected));
        EXPECT_EQ(control<QLabel>("lblPunti")->text(),
                  QString::fromUtf8(expected).section(QLatin1Char(' '), -1).chopped(1));
    }
}

// A voice of the game's own hears what a screen reader hears, each sentence as it is said, from
// the keys and the mouse alike; the steps of a carry and a new game are no sentences.
TEST_F(AccessibilityTest, EverySentenceIsSentOutForAVoiceAsItIsSaid) {
    QSignalSpy spoken(&form.announcer(), &Announcer::told);
    ask(1, 5);
    key(Qt::Key_Right);
    key(Qt::Key_Escape);
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Right);
    }
    key(Qt::Key_Return);
    ask(1, 2);
    for (int i = 0; i < 2; ++i) {
        press(middleOfSun(2));
        moveTo(onDial(200, 120));
        moveTo({340, 300});
        release({340, 300});
    }
    click("Command2");
    QStringList said;
    for (const QList<QVariant>& signal : spoken) {
        said << signal.at(1).toString();
    }
    EXPECT_EQ(said, (QStringList{QStringLiteral("Il sole è sul 5. Giralo di un quarto di giro in "
                                                "senso orario."),
                                 QStringLiteral("Il sole è tornato sul 5."),
                                 QStringLiteral("Giusto! Punteggio 1."),
                                 QStringLiteral("Il sole è sul 2. Giralo di un quarto di giro in "
                                                "senso orario."),
                                 QStringLiteral("Il sole è tornato sul 2."),
                                 QStringLiteral("Il sole è tornato sul 2.")}));
}

// With one switch, each direction the scan reaches is said aside as it is reached; each numeral is
// the focused dial's new value, which a screen reader reads out by itself, and nothing more.
TEST_F(AccessibilityTest, AScansDirectionsAreHeardAsideAndItsNumeralsAsTheDialsValue) {
    auto owned = std::make_unique<testing::FakeScanTime>();
    testing::FakeScanTime* time = owned.get();
    form.switches().useTime(std::move(owned));
    form.switches().setMode(SwitchMode::One);
    ask(1, 2);
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Senso orario")});
    time->pass(std::chrono::seconds(3));
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Senso antiorario")});
    time->pass(std::chrono::seconds(1));
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(value(), 1) << "anticlockwise from 2";
    time->pass(std::chrono::seconds(3));
    EXPECT_EQ(value(), 12);
    EXPECT_EQ(heard(), QStringList()) << "the numerals are the dial's value alone";
}

}  // namespace
}  // namespace quartigiro
