// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The real start-up (runGame(), as main() runs it) asked for a language on its command line,
// written as a person writes it: the window it shows speaks the language that code finds, or the
// system's, with one line on stderr, in the language shown, naming a code the game has no
// catalogue for as it was written. Each case is a process of its own, as
// CTest runs it, on Qt's offscreen platform, with no session bus, no sounds and no settings of
// the machine's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Form1.h"
#include "Language.h"
#include "StartUp.h"
#include "Translation.h"

#include <sys/stat.h>

namespace quartigiro {
namespace {

struct Start {
    const char* what;
    const char* code;   // after --lang; nullptr: no --lang
    const char* gioca;  // GIOCA's caption in the window shown
    // The one line of the program's own on stderr, %1 standing for the user's settings file;
    // empty for none.
    const char* said;
    // Puts something in the user's settings file's place, a folder that is there.
    std::function<void(const QString& userFile)> prepare = {};
    friend std::ostream& operator<<(std::ostream& out, const Start& s) { return out << s.what; }
};

class StartingInALanguage : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
        // The system asks for French: the command line wins over it, even with a code the game
        // has no catalogue for.
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "fr_FR.UTF-8");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder_.filePath(QStringLiteral("system"))));
    }

    void TearDown() override { Translation::use(QString::fromLatin1(kDesignLanguage)); }

    QTemporaryDir folder_;
};

TEST_P(StartingInALanguage, ShowsTheWindowInItAndNamesACodeItDoesNotKnow) {
    const Start& start = GetParam();
    std::vector<std::string> arguments{"quartigiro", "--mute"};
    if (start.code != nullptr) {
        arguments.insert(arguments.end(), {"--lang", start.code});
    }
    const QString userFile = folder_.filePath(QStringLiteral("home/quartigiro/quartigiro.conf"));
    if (start.prepare) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile).path()));
        start.prepare(userFile);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());

    QString gioca;
    StartUpHooks hooks;
    hooks.soundModules = folder_.path();
    hooks.beforeShow = [&gioca](Form1& form) {
        gioca = form.controls().Command1->text();
        QTimer::singleShot(0, &form, [] { QCoreApplication::quit(); });
    };
    ::testing::internal::CaptureStderr();
    const int status = runGame(argc, argv.data(), hooks);
    const QString stderrText = QString::fromStdString(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(status, 0);
    EXPECT_EQ(gioca, QString::fromUtf8(start.gioca));
    QStringList said;
    for (const QString& line : stderrText.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("quartigiro"))) {
            said << line;
        }
    }
    const QStringList expected =
        *start.said != '\0'
            ? QStringList{QString::fromUtf8(start.said).replace(QStringLiteral("%1"), userFile)}
            : QStringList();
    EXPECT_EQ(said, expected) << stderrText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartingInALanguage,
    ::testing::Values(
        Start{"an_unknown_code_goes_on_to_the_system_s_language_and_is_named_in_it", "XX_yy",
              "JOUER",
              "quartigiro\u00a0: langue inconnue «\u00a0XX_yy\u00a0»\u00a0; la partie est en "
              "français"},
        Start{"a_shipped_code_plays_in_its_language", "en", "PLAY", ""},
        Start{"a_code_with_its_region_finds_its_language", "es-ES", "JUGAR", ""},
        Start{"a_regional_variant_that_ships_is_chosen", "en_US.UTF-8", "PLAY", ""},
        Start{"a_language_alone_finds_the_one_way_it_ships", "pt", "JOGAR", ""},
        Start{"chinese_is_chosen_by_zh", "zh", "开始", ""},
        Start{
            "a_settings_language_that_would_retitle_the_terminal_is_named_safely", nullptr, "JOUER",
            "quartigiro\u00a0: langue inconnue «\u00a0\\x1b[31mXX\\x07\u00a0»\u00a0; la partie est "
            "en français",
            [](const QString& userFile) {
                QFile file(userFile);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("[General]\nlanguage=\x1b[31mXX\x07\n");
            }},
        Start{"a_fifo_for_the_user_s_settings_is_named_and_the_game_plays", "it", "GIOCA",
              "quartigiro: %1 non è un file ordinario; valgono le scelte predefinite",
              [](const QString& userFile) {
                  ASSERT_EQ(::mkfifo(QFile::encodeName(userFile).constData(), 0600), 0);
              }}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace quartigiro
