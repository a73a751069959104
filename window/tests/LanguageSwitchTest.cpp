// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The language picked from the grown-ups' menu while the game runs: the window's texts and what a
// screen reader reads change at once, and Italian again gives back the design's window to the
// pixel.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "CaptionFrame.h"
#include "DialWidget.h"
#include "Language.h"
#include "PictureWidget.h"
#include "ScriptedRandom.h"
#include "Settings.h"
#include "Translation.h"
#include "WindowHost.h"

namespace quartigiro::testing {
namespace {

// Every text the window shows, in one list.
QStringList textsOf(const Form1& form) {
    const Form1Controls& c = form.controls();
    // The order is fixed, as the tests compare two of these lists place by place. Each text here
    // must differ between Italian and English, or the switching test takes it for one left in
    // Italian.
    return {form.windowTitle(),
            c.Frame1->accessibleName(),
            c.Label4->text(),
            c.imgOrario->words().join(u'/'),
            c.imgAnti->words().join(u'/'),
            c.Command1->text(),
            c.Label3->text(),
            c.Label2->text(),
            c.Command2->text(),
            c.Command3->text(),
            c.lblHelp->text()};
}

// Runs a whole WindowHost on a settings file in a temporary folder, so that a switch goes through
// the menu's own action.
class SwitchingTheLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        Translation::installIntoApplication();
        // No sounds nor voice: nothing to load for them.
        QFile file(folder_.filePath(QStringLiteral("user.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nsounds=false\n");
        // Closed before Settings is given the same path, so that what was written has left QFile's
        // buffer.
        file.close();
        settings_ = std::make_unique<Settings>(
            SettingsPaths{folder_.filePath(QStringLiteral("user.conf")), {}});
        game_ = std::make_unique<WindowHost>(random_, *settings_, folder_.path());
        game_->topLevel().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game_->topLevel()));
    }

    void TearDown() override {
        game_->end();
        game_.reset();
        // The language is shared by the whole process: without this, a test that stopped in
        // English would hand it to the next one.
        Translation::use(QString::fromLatin1(kDesignLanguage));
    }

    Form1& form() { return game_->form(); }

    // What a screen reader reads of the dial and the counters.
    static QStringList readOut(const Form1& form) {
        // The form is a parameter so that a second window can be read beside the host's. The texts
        // are asked for anew on each call.
        const Form1Controls& c = form.controls();
        const auto text = [](QWidget* widget, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(widget)->text(t);
        };
        return {text(c.Picture1, QAccessible::Name), text(c.Picture1, QAccessible::Description),
                text(c.lblTenta, QAccessible::Name), text(c.lblPunti, QAccessible::Name)};
    }

    // Picks the language named `name` from the menu's Lingua submenu.
    void pick(const QString& name) {
        // Found by object name, as the menu's title is itself translated. The items keep their
        // names in either language, so Italiano is still found while the window is in English. A
        // name that matches no item fails here, but the calling test goes on.
        auto* languages = form().findChild<QMenu*>(QStringLiteral("languageMenu"));
        ASSERT_NE(languages, nullptr);
        for (QAction* item : languages->actions()) {
            if (item->text() == name) {
                item->trigger();
                return;
            }
        }
        FAIL() << "no language " << name.toStdString();
    }

    // Destroyed from the last to the first: the host before the settings and the random source it
    // was given, the folder last.
    QTemporaryDir folder_;
    ScriptedRandom random_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<WindowHost> game_;
};

TEST_F(SwitchingTheLanguage, ChangesTheWindowsTextsAtOnceAndItalianGivesBackTheDesign) {
    const QStringList italian = textsOf(form());
    const QImage design = form().grab().toImage();
    QPushButton* gioca = form().controls().Command1;

    pick(QStringLiteral("English (UK)"));
    // Runs the event loop until the button has its new caption. The pointer taken before the
    // switch still holds, as the same button is given new text.
    ASSERT_TRUE(QTest::qWaitFor([gioca] { return gioca->text() == QLatin1String("PLAY"); }))
        << gioca->text().toStdString();
    const QStringList english = textsOf(form());
    for (qsizetype i = 0; i < italian.size(); ++i) {
        EXPECT_NE(english[i], italian[i]) << "still in Italian: " << italian[i].toStdString();
    }
    auto* languages = form().findChild<QMenu*>(QStringLiteral("languageMenu"));
    EXPECT_EQ(languages->title(), QStringLiteral("Language"));

    pick(QStringLiteral("Italiano"));
    ASSERT_TRUE(QTest::qWaitFor([gioca] { return gioca->text() == QLatin1String("GIOCA"); }));
    EXPECT_EQ(textsOf(form()), italian);
    EXPECT_EQ(languages->title(), QStringLiteral("Lingua"));
    EXPECT_TRUE(form().grab().toImage() == design) << "the Italian window is not the design's";
}

TEST_F(SwitchingTheLanguage, AScreenReaderReadsTheNewLanguageAtOnceAsAGameStartedInItWould) {
    random_.pushQuestion(1, 2);
    form().play([](Carry& carry) { return carry.gioca(15); });
    const QStringList italian = readOut(form());
    QPushButton* gioca = form().controls().Command1;

    pick(QStringLiteral("English (UK)"));
    ASSERT_TRUE(QTest::qWaitFor([gioca] { return gioca->text() == QLatin1String("PLAY"); }));
    // A second source with the same question, for a window built when English is already in use:
    // its read-out is what the switched window must match.
    ScriptedRandom sameQuestion;
    sameQuestion.pushQuestion(1, 2);
    Form1 startedInEnglish(sameQuestion, QStringLiteral("https://www.example.org"));
    startedInEnglish.play([](Carry& carry) { return carry.gioca(15); });
    EXPECT_EQ(readOut(form()), readOut(startedInEnglish));
    // Equality alone would also hold if both read-outs had stayed Italian.
    EXPECT_NE(readOut(form()), italian);

    pick(QStringLiteral("Italiano"));
    ASSERT_TRUE(QTest::qWaitFor([gioca] { return gioca->text() == QLatin1String("GIOCA"); }));
    // The question is still in play, so the dial's description must come back in Italian too.
    EXPECT_EQ(readOut(form()), italian);
}

}  // namespace
}  // namespace quartigiro::testing
