// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The grown-ups' menu on the real window: opened from the mouse and the keyboard, its items
// checked as the settings are, a pick kept in the user's file, and read by a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <iterator>
#include <ostream>

#include "Settings.h"
#include "SettingsMenu.h"
#include "WindowFixture.h"

namespace quartigiro::testing {
namespace {

// Each test follows a pick in up to three places: the item in the menu, the value in `settings`
// and the exact text of the user's file. The folder is new for each test, so no user file exists
// until a choice is kept, and the settings start from their defaults.
class SettingsMenuTest : public WindowFixture {
protected:
    // Read from a user's file in a folder of the test's own, or from none where `keepsChoices`
    // is false: no home to keep a choice in.
    explicit SettingsMenuTest(bool keepsChoices = true)
        : settings(keepsChoices ? SettingsPaths{userFile(), {}} : SettingsPaths{}) {}

    // GoogleTest skips the test body after a fatal failure here, so no test sends keys to a window
    // that has not become active.
    void SetUp() override {
        WindowFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Several tests end with the menu still open. It is closed before the fixture's own teardown
    // because an open popup holds the mouse and the keyboard.
    void TearDown() override {
        menu.close();
        WindowFixture::TearDown();
    }

    QString userFile() const { return folder_.filePath(QStringLiteral("user.conf")); }

    // The marker for a file that cannot be opened keeps "nothing was written" apart from "an empty
    // file was written"; both would otherwise read as no bytes.
    QByteArray userFileText() const {
        QFile file(userFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // Finds an entry of the top menu by its exact caption; entries inside submenus are not
    // searched. The failure is recorded without stopping the test, since the ASSERT macros need a
    // function that returns void, so the caller gets null and a test that must stop has to assert
    // on it.
    QAction* item(const QString& caption) {
        for (QAction* action : menu.actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }

    // Runs the event loop until the menu shows or the wait's default time is up, so a menu that
    // opens from a queued event is still seen.
    bool menuOpens() {
        return QTest::qWaitFor([this] { return menu.isVisible(); });
    }

    // The order of these three matters. `settings` is built from userFile(), which reads
    // `folder_`, and `menu` is built on `settings`; members are destroyed in reverse, so the menu
    // goes first and the folder last.
    QTemporaryDir folder_;
    Settings settings;
    SettingsMenu menu{settings, form};
};

// The notice heading a menu whose choices cannot be kept. One test demands it as the first entry
// and another demands that no entry has it, so both must compare with the same text.
const QString kNotKept = QStringLiteral("non si può salvare: vale fino all'uscita");

// One way to open the menu. The name is streamed so that a failing case prints as readable text
// and not as the bytes of the struct.
struct Opening {
    const char* name;
    std::function<void(SettingsMenuTest::WindowFixture&, Form1&)> open;
    friend std::ostream& operator<<(std::ostream& out, const Opening& o) { return out << o.name; }
};

class OpeningTheMenu : public SettingsMenuTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningTheMenu, ShowsItOverTheWindow) {
    GetParam().open(*this, form);
    ASSERT_TRUE(menuOpens());
    // Both rectangles are in screen coordinates, as the form and the popup are top-level windows.
    // An overlap is enough: the menu may reach past the window's edge.
    EXPECT_TRUE(form.frameGeometry().intersects(menu.geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OpeningTheMenu,
    ::testing::Values(Opening{"the_right_mouse_button_on_the_dial",
                              [](SettingsMenuTest::WindowFixture&, Form1& form) {
                                  // The click goes to the window's handle and not to a widget, so
                                  // Qt itself finds the widget under the point, as it does for a
                                  // real mouse.
                                  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                                                    WindowFixture::onDial(60, 60));
                              }},
                      Opening{"the_right_mouse_button_on_a_button",
                              [](SettingsMenuTest::WindowFixture&, Form1& form) {
                                  QWidget* gioca =
                                      form.findChild<QWidget*>(QStringLiteral("Command1"));
                                  // The event is sent to the window, so the button's centre has to
                                  // be turned into the form's coordinates first.
                                  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                                                    gioca->mapTo(&form, gioca->rect().center()));
                              }},
                      Opening{"the_menu_key",
                              [](SettingsMenuTest::WindowFixture&, Form1& form) {
                                  QTest::keyClick(form.windowHandle(), Qt::Key_Menu);
                              }},
                      Opening{"shift_f10", [](SettingsMenuTest::WindowFixture&, Form1& form) {
                                  QTest::keyClick(form.windowHandle(), Qt::Key_F10,
                                                  Qt::ShiftModifier);
                              }}));

// No user file exists yet, so these are the defaults. The three null checks come first because the
// expectations below dereference what item() returns.
TEST_F(SettingsMenuTest, ChecksSoundsAndLeavesTheVoiceAndTwoClicksUncheckedByDefault) {
    ASSERT_NE(item(QStringLiteral("Suoni")), nullptr);
    ASSERT_NE(item(QStringLiteral("Voce")), nullptr);
    ASSERT_NE(item(QStringLiteral("Porta il sole con due clic")), nullptr);
    EXPECT_TRUE(item(QStringLiteral("Suoni"))->isCheckable());
    EXPECT_TRUE(item(QStringLiteral("Suoni"))->isChecked());
    EXPECT_TRUE(item(QStringLiteral("Voce"))->isCheckable());
    EXPECT_FALSE(item(QStringLiteral("Voce"))->isChecked());
    EXPECT_TRUE(item(QStringLiteral("Porta il sole con due clic"))->isCheckable());
    EXPECT_FALSE(item(QStringLiteral("Porta il sole con due clic"))->isChecked());
}

TEST_F(SettingsMenuTest, SaysWhenTheLanguageShownHasNoVoiceAndStillOffersTheSameChoice) {
    // The missing voice is told in the caption alone: the item stays checkable, so the choice can
    // still be made for a language that has one.
    menu.setVoiceAvailable(false);
    QAction* missing = item(QStringLiteral("Voce (non disponibile in questa lingua)"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isCheckable());
    menu.setVoiceAvailable(true);
    // The same pointer under the old caption shows that the item is renamed in place, not replaced
    // by a new one.
    EXPECT_EQ(item(QStringLiteral("Voce")), missing);
}

TEST_F(SettingsMenuTest, TwoClickCarryPickedFromTheMenuIsKeptUnderItsOwnKey) {
    // trigger() does what a pick does: it toggles the checkable item and emits its signal. The
    // choice is off by default, so one pick turns it on.
    item(QStringLiteral("Porta il sole con due clic"))->trigger();
    EXPECT_TRUE(settings.isOn(Choice::TwoClicks));
    // The whole file is compared, so writing the untouched defaults beside the picked key would
    // fail the test.
    EXPECT_EQ(userFileText(), QByteArray("[General]\ntwo-clicks=true\n"));
}

TEST_F(SettingsMenuTest, PickedFromTheKeyboardSwitchesTheChoiceAndKeepsIt) {
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menuOpens());
    // Down to the second item, "Voce", and pick it.
    QTest::keyClick(&menu, Qt::Key_Down);
    // A menu just opened has no entry highlighted: the first Down lands on "Suoni", this one on
    // "Voce".
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(settings.isOn(Choice::Voice));
    EXPECT_TRUE(item(QStringLiteral("Voce"))->isChecked());
    EXPECT_EQ(userFileText(), QByteArray("[General]\nvoice=true\n"));
}

TEST_F(SettingsMenuTest, FollowsAChoiceMadeElsewhere) {
    // A change for this run has to reach the item's check mark without a pick, and must leave no
    // trace on disk: the file is not even created.
    settings.setForThisRun(Choice::Sounds, false);
    EXPECT_FALSE(item(QStringLiteral("Suoni"))->isChecked());
    EXPECT_EQ(userFileText(), QByteArray("(no file)"));
}

TEST_F(SettingsMenuTest, IsReadByAScreenReaderAsCheckableItemsWithTheirState) {
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menuOpens());
    QAccessibleInterface* menuSeen = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(menuSeen, nullptr);
    EXPECT_EQ(menuSeen->role(), QAccessible::PopupMenu);
    // In the order of the menu. The last two open submenus, so they carry no check mark of their
    // own.
    const struct {
        const char* name;
        bool checkable;
        bool checked;
    } expected[] = {{"Suoni", true, true},
                    {"Voce", true, false},
                    {"Porta il sole con due clic", true, false},
                    {"Sensori", false, false},
                    {"Lingua", false, false}};
    // Fatal because the loop uses the child's index to read `expected`; a longer menu would run
    // past the end of the array.
    ASSERT_EQ(menuSeen->childCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < menuSeen->childCount(); ++i) {
        QAccessibleInterface* entry = menuSeen->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::MenuItem);
        EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf8(expected[i].name));
        // The accessible state is made of one-bit fields, compared with 0 to get a bool.
        EXPECT_EQ(entry->state().checkable != 0, expected[i].checkable) << expected[i].name;
        EXPECT_EQ(entry->state().checked != 0, expected[i].checked) << expected[i].name;
    }
}

// The switch modes, the one in use checked, each kept under the key switch; the scan's times on an
// item below them.
TEST_F(SettingsMenuTest, OffersTheSwitchModesAndTheScansTimeAndKeepsThePick) {
    QMenu* switches = item(QStringLiteral("Sensori"))->menu();
    ASSERT_NE(switches, nullptr);
    QStringList modes;
    QAction* times = nullptr;
    for (QAction* entry : switches->actions()) {
        // The scan's times are the one entry with a submenu; separators are passed over, and what
        // remains are the modes.
        if (entry->menu() != nullptr) {
            times = entry;
        } else if (!entry->isSeparator()) {
            // The star joins the check mark to the caption, so a single list comparison covers
            // order, wording and which entry is checked.
            modes << entry->text() + (entry->isChecked() ? QStringLiteral(" *") : QString());
        }
    }
    EXPECT_EQ(modes,
              (QStringList{QStringLiteral("Nessun sensore *"),
                           QStringLiteral("Un sensore: la scelta evidenziata avanza da sola"),
                           QStringLiteral("Due sensori: il primo fa avanzare, il secondo "
                                          "sceglie")}));
    // The index counts separators too; it reaches the one-switch mode because that is the second
    // entry of the submenu.
    switches->actions().at(1)->trigger();
    EXPECT_EQ(settings.switchMode(), SwitchMode::One);
    EXPECT_EQ(userFileText(), QByteArray("[General]\nswitch=one\n"));

    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->text(), QStringLiteral("Tempo per ogni scelta"));
    QStringList offered;
    for (QAction* time : times->menu()->actions()) {
        offered << time->text() + (time->isChecked() ? QStringLiteral(" *") : QString());
    }
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("0,5 s"), QStringLiteral("1 s"), QStringLiteral("1,5 s"),
                           QStringLiteral("2 s *"), QStringLiteral("3 s"), QStringLiteral("4 s"),
                           QStringLiteral("5 s")}))
        << "in the language's own numbers, the default checked";
    // The third time, "1,5 s", is 1500 ms. The caption has the language's comma but the file gets
    // 1.5 with a point, and the mode picked before stays in the file beside it.
    times->menu()->actions().at(2)->trigger();
    EXPECT_EQ(settings.scanInterval(), std::chrono::milliseconds(1500));
    EXPECT_EQ(userFileText(), QByteArray("[General]\nswitch=one\nscan-interval=1.5\n"));
}

TEST_F(SettingsMenuTest, AScanTimeAFileSetIsOfferedCheckedAmongTheOthers) {
    // 2.5 s is not among the seven times offered by default, so the menu has to make room for it.
    settings.chooseScanInterval(std::chrono::milliseconds(2500));
    QMenu* times = form.findChild<QMenu*>(QStringLiteral("scanIntervalMenu"));
    ASSERT_NE(times, nullptr);
    // Collected as a list, so that a second checked time, such as the old default of 2 s, would
    // fail the comparison.
    QStringList checked;
    for (QAction* time : times->actions()) {
        if (time->isChecked()) {
            checked << time->text();
        }
    }
    EXPECT_EQ(checked, QStringList{QStringLiteral("2,5 s")});
    // The seven usual times and the one added.
    EXPECT_EQ(times->actions().size(), 8);
}

TEST_F(SettingsMenuTest, WithSwitchesTheRightButtonIsNoLongerTheMenusButTheKeyboardStillIs) {
    menu.setRightClickOpens(false);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, WindowFixture::onDial(60, 60));
    // Lets any queued event that would open the menu be handled first; otherwise the check below
    // could pass merely by looking too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_Menu);
    EXPECT_TRUE(menuOpens());
}

TEST_F(SettingsMenuTest, WhereChoicesAreKeptSaysNothingOfIt) {
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menuOpens());
    for (const QAction* action : menu.actions()) {
        EXPECT_NE(action->text(), kNotKept);
    }
}

// With no home to keep a choice in (or a folder that takes no file), the grown-up reads it where
// the choice is made, before making it: the choice still holds for the run.
class WithChoicesNotKept : public SettingsMenuTest {
protected:
    // False gives the settings empty paths, so there is no user file to write to.
    WithChoicesNotKept() : SettingsMenuTest(false) {}
};

TEST_F(WithChoicesNotKept, TheMenuSaysSoAboveTheChoicesAndAScreenReaderReadsIt) {
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menuOpens());
    ASSERT_FALSE(menu.actions().isEmpty());
    // The notice is an entry of the menu itself, disabled so that it can be read but not picked.
    // It comes first, so it is met before the choices it is about.
    const QAction* first = menu.actions().first();
    EXPECT_EQ(first->text(), kNotKept);
    EXPECT_FALSE(first->isEnabled());
    QAccessibleInterface* menuSeen = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(menuSeen, nullptr);
    ASSERT_NE(menuSeen->child(0), nullptr);
    EXPECT_EQ(menuSeen->child(0)->text(QAccessible::Name), kNotKept);
    EXPECT_TRUE(menuSeen->child(0)->state().disabled);

    ::testing::internal::CaptureStderr();
    // What the pick prints to stderr is captured and dropped, as nothing here depends on it.
    // Sounds are on by default, so the pick turns them off, for the settings and the check mark
    // alike.
    item(QStringLiteral("Suoni"))->trigger();
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_FALSE(item(QStringLiteral("Suoni"))->isChecked());
}

// Each language named in itself, the one in use checked.
TEST_F(SettingsMenuTest, ListsTheLanguagesEachInItselfWithTheOneInUseChecked) {
    QMenu* languages = item(QStringLiteral("Lingua"))->menu();
    ASSERT_NE(languages, nullptr);
    QStringList names;
    // A list and not a single name, so that two languages checked at once would show up.
    QStringList checked;
    for (const QAction* language : languages->actions()) {
        EXPECT_TRUE(language->isCheckable()) << language->text().toStdString();
        names << language->text();
        if (language->isChecked()) {
            checked << language->text();
        }
    }
    // The order is part of what is checked: a language added to the menu or moved within it needs
    // the same change here.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Italiano"), QStringLiteral("English (UK)"),
                                  QStringLiteral("English (US)"), QString::fromUtf8("Français"),
                                  QStringLiteral("Deutsch"), QString::fromUtf8("Español"),
                                  QString::fromUtf8("Português (Brasil)"),
                                  QStringLiteral("Nederlands"), QStringLiteral("Polski"),
                                  QString::fromUtf8("Català"), QString::fromUtf8("Русский"),
                                  QString::fromUtf8("العربية"), QString::fromUtf8("简体中文")}));
    EXPECT_EQ(checked, QStringList{QStringLiteral("Italiano")});
}

}  // namespace
}  // namespace quartigiro::testing
