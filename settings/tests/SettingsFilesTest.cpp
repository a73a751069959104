// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What a game reads of the settings files at start: a school's defaults, a user's own choices
// over them, and a word on stderr for what it cannot use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#include <functional>
#include <ostream>

#include <sys/stat.h>

#include "SettingsFolders.h"

namespace quartigiro {

// Tests the reading of settings from files on disk up to the choices and language a game starts
// with. The parameterised suites each pair a struct of inputs and expected results with a fixture
// built on SettingsFolders, whose home, school and district folders hold files of falling
// importance. A test puts its files or variables in place, reads, then compares the values and, in
// most suites, the words on stderr. EnvironmentFolders adds the XDG variables for tests that go
// through SettingsPaths::forThisUser(). PrintTo shows a Choice by its key in failure messages;
// GoogleTest finds it through the namespace of Choice, so it stays outside the unnamed one.
void PrintTo(Choice choice, std::ostream* out) {
    *out << keyOf(choice);
}

namespace {

struct Files {
    const char* name;
    const char* district;  // nullptr: no file
    const char* school;
    const char* home;
    // Compared as a whole map, so a row has to give the value of each choice, those left at the
    // game's default included.
    std::map<Choice, bool> expected;
    // GoogleTest prints a failing row through this. The suites are instantiated without a name
    // generator, so the tests themselves carry only a number and this name is what tells the rows
    // apart.
    friend std::ostream& operator<<(std::ostream& out, const Files& f) { return out << f.name; }
};

class ReadingSettings : public SettingsFolders, public ::testing::WithParamInterface<Files> {};

TEST_P(ReadingSettings, GivesEachChoiceFromTheMostImportantFileThatSetsIt) {
    const Files& files = GetParam();
    // The order of writing does not matter: which file wins depends on the order of the paths.
    // Both halves of each pair are const char*, which gives the braced list the single element
    // type it needs.
    for (const auto& [folder, text] :
         {std::pair{"district", files.district}, std::pair{"school", files.school},
          std::pair{"home", files.home}}) {
        // A null text leaves the file out altogether, which is not the same as an empty file:
        // textOf() then ends in NoFile, and that must bring no word on stderr either.
        if (text != nullptr) {
            write(QLatin1String(folder), text);
        }
    }
    EXPECT_EQ(choicesRead(), files.expected);
    EXPECT_EQ(said(), QString()) << "well-formed files need no word";
}

// The arguments of choices() stand for sounds, voice, kiosk and two-clicks, in that order. In the
// row where a user overrides the school, sounds comes out true from home, kiosk true from the
// school, and voice and two-clicks stay false by default. The comment after a value has to be cut
// off before switchValue() sees it, as "false ; in class" is neither true nor false. The value
// going on over two lines must join to "true", without the spaces that open the second line.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingSettings,
    ::testing::Values(Files{"no_file_at_all_gives_sounds_on_and_everything_else_off", nullptr,
                            nullptr, nullptr, choices(true, false, false, false)},
                      Files{"a_school_file_sets_every_user_s_defaults", nullptr,
                            "[General]\nsounds=false\nvoice=true\nkiosk=true\ntwo-clicks=true\n",
                            nullptr, choices(false, true, true, true)},
                      Files{"keys_a_school_file_leaves_out_keep_the_game_s_defaults", nullptr,
                            "[General]\nkiosk=true\n", nullptr, choices(true, false, true, false)},
                      Files{
                          "a_user_s_key_overrides_the_school_s_and_the_school_s_others_still_hold",
                          nullptr, "[General]\nsounds=false\nkiosk=true\n",
                          "[General]\nsounds=true\n", choices(true, false, true, false)},
                      Files{"the_first_system_wide_folder_overrides_the_later_ones",
                            "[General]\nsounds=false\nvoice=true\n", "[General]\nvoice=false\n",
                            nullptr, choices(false, false, false, false)},
                      Files{"an_administrator_s_capitals_and_spaces_are_understood", nullptr,
                            "[General]\nsounds = FALSE\nvoice=True\n", nullptr,
                            choices(false, true, false, false)},
                      Files{"keys_outside_the_general_group_are_not_ours", nullptr,
                            "[Other]\nsounds=false\n", nullptr, choices(true, false, false, false)},
                      // The INI format as Qt's QSettings reads it.
                      Files{"comments_of_either_kind_and_after_a_value", nullptr,
                            "# the school's\n; a silent lab\n[General]\nsounds=false ; in class\n",
                            nullptr, choices(false, false, false, false)},
                      Files{"keys_before_any_group_and_a_general_in_small_letters", nullptr,
                            "kiosk=true\n[Other]\nvoice=true\n[general]\ntwo-clicks=true\n",
                            nullptr, choices(true, false, true, true)},
                      Files{"the_last_line_of_a_key_wins", nullptr,
                            "[General]\nsounds=false\n[Other]\n[General]\nsounds=true\n", nullptr,
                            choices(true, false, false, false)},
                      Files{"a_quoted_value_and_one_going_on_over_two_lines", nullptr,
                            "[General]\nvoice=\"true\"\nkiosk=tr\\\n  ue\n", nullptr,
                            choices(true, true, true, false)},
                      Files{"windows_line_ends_and_a_byte_order_mark", nullptr,
                            "\xef\xbb\xbf[General]\r\nsounds=false\r\n", nullptr,
                            choices(false, false, false, false)}));

struct BadFile {
    const char* name;
    const char* school;  // nullptr: no file
    const char* home;    // nullptr: a folder in the file's place
    std::map<Choice, bool> expected;
    // Searched for anywhere in the output as a regular expression, so a character special to one
    // needs escaping. The rows repeat the Italian wording of SettingsFile.cpp and have to change
    // with it.
    const char* said;  // a pattern of the one line on stderr
    friend std::ostream& operator<<(std::ostream& out, const BadFile& f) { return out << f.name; }
};

class ReadingABadFile : public SettingsFolders, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ReadingABadFile, GivesTheDefaultForWhatItCannotReadAndSaysSoInOneLine) {
    const BadFile& bad = GetParam();
    if (bad.school != nullptr) {
        write(QStringLiteral("school"), bad.school);
    }
    if (bad.home != nullptr) {
        write(QStringLiteral("home"), bad.home);
    } else {
        // mkpath() makes a folder under the very name of the file, parents included. stat() then
        // succeeds and finds a folder, which textOf() reports as unreadable. Were the folder not
        // made, the file would merely be absent and no line would be due, hence the ASSERT.
        ASSERT_TRUE(QDir().mkpath(filePath(QStringLiteral("home"))));
    }
    EXPECT_EQ(choicesRead(), bad.expected);
    // Exactly one line break: several problems in a file are joined with "; " into one line, and
    // the other files, sound or absent, must add none.
    EXPECT_EQ(said().count(u'\n'), 1) << said().toStdString();
    EXPECT_TRUE(said().contains(filePath(QStringLiteral("home")))) << said().toStdString();
    EXPECT_TRUE(said().contains(QRegularExpression(QString::fromUtf8(bad.said))))
        << said().toStdString();
}

// A value that is no choice leaves the question to the next file: with sounds=1 at home and
// sounds=false at school the result is false, where taking 1 for true would give true. The two
// unclosed group lines differ on purpose in their results: sounds=false counts after "[General"
// but not after "[Gen". Wrong keys are named in the order of kChoices, as readingOf() walks that
// array and not the file.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ReadingABadFile,
    ::testing::Values(
        BadFile{"a_file_that_cannot_be_read", "[General]\nkiosk=true\n", nullptr,
                choices(true, false, true, false), "non si può leggere"},
        BadFile{"a_file_broken_half_way_keeps_what_comes_before", nullptr,
                "[General]\nvoice=true\n[Gen\nsounds=false\n", choices(true, true, false, false),
                "non è tutto in formato INI"},
        BadFile{"a_broken_group_line_is_read_past", nullptr, "[General\nsounds=false\n",
                choices(false, false, false, false), "non è tutto in formato INI"},
        BadFile{"a_wrong_value_gives_the_game_s_default", nullptr,
                "[General]\nsounds=forse\nvoice=true\n", choices(true, true, false, false),
                "sounds deve valere true o false"},
        BadFile{"a_wrong_value_gives_the_school_s_default", "[General]\nsounds=false\n",
                "[General]\nsounds=1\n", choices(false, false, false, false),
                "sounds deve valere true o false"},
        BadFile{"several_wrong_values_are_named_in_one_line", nullptr,
                "[General]\nvoice=yes\nkiosk=true, false\n", choices(true, false, false, false),
                "voice, kiosk deve valere true o false"}));

struct HostileFile {
    const char* name;
    // Puts it in the place of the file at `path`, in a folder that is there.
    std::function<void(const QString& path)> make;
    const char* said;  // a pattern of the one line on stderr
    friend std::ostream& operator<<(std::ostream& out, const HostileFile& f) {
        return out << f.name;
    }
};

class ReadingAHostileFile : public SettingsFolders,
                            public ::testing::WithParamInterface<HostileFile> {};

// What a lab or a prank can put in the place of a settings file, on the real file system: the
// game opens nothing it could wait on for good, reads nothing without end, names the file in one
// line and plays with what the other files say.
TEST_P(ReadingAHostileFile, IsPassedOverInOneLineAndTheOtherFilesStillHold) {
    const HostileFile& hostile = GetParam();
    // Kiosk is off by default, so finding it on below proves that the school's file was still read
    // after the user's was passed over.
    write(QStringLiteral("school"), "[General]\nkiosk=true\n");
    // Only the parent folder is made here. The name itself must stay free, since mkfifo() and
    // QFile::link() fail where something already has it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(filePath(QStringLiteral("home"))).path()));
    hostile.make(filePath(QStringLiteral("home")));
    // A reader that opened the FIFO and waited for a writer would hang here rather than fail.
    EXPECT_EQ(choicesRead(), choices(true, false, true, false));
    EXPECT_EQ(said().count(u'\n'), 1) << said().toStdString();
    EXPECT_TRUE(said().contains(filePath(QStringLiteral("home")))) << said().toStdString();
    EXPECT_TRUE(said().contains(QRegularExpression(QString::fromUtf8(hostile.said))))
        << said().toStdString();
    // The language is read the same way, before the command line's answer is known.
    EXPECT_EQ(Settings::savedLanguage(paths()), QString());
}

// The makers return void because a failing ASSERT leaves its function with a bare return. It
// leaves only the maker: the test is marked as failed but runs on.
void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// The target comes first and the name of the new link second, as in QFile::link().
void makeLink(const QString& to, const QString& path) {
    ASSERT_TRUE(QFile::link(to, path));
}

// `size` is the length of the finished file, not an addition to the text, so it must be no less
// than text.size() or the text is cut. The file is closed when the function returns, before the
// game reads it.
void makeFile(const QString& path, const QByteArray& text, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
    // The rest a hole, so that 50 MB take no room.
    ASSERT_TRUE(file.resize(size));
}

// The limit itself is allowed, since textOf() refuses only what is larger: 64 * 1024 is 65536
// bytes, so 65537 is the smallest size refused. Both oversized files are turned away by the size
// stat() gives, before they are opened.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingAHostileFile,
    ::testing::Values(HostileFile{"a_fifo", makeFifo, "non è un file ordinario"},
                      HostileFile{"a_link_to_a_fifo",
                                  [](const QString& path) {
                                      // The FIFO lies beside the settings file and the link takes
                                      // the file's place. stat() follows links, so the reader
                                      // judges the FIFO at the end and not the link.
                                      makeFifo(path + QStringLiteral(".fifo"));
                                      makeLink(path + QStringLiteral(".fifo"), path);
                                  },
                                  "non è un file ordinario"},
                      HostileFile{
                          "a_link_to_a_device_that_never_ends",
                          [](const QString& path) { makeLink(QStringLiteral("/dev/zero"), path); },
                          "non è un file ordinario"},
                      HostileFile{"a_file_just_over_the_largest",
                                  [](const QString& path) {
                                      // The text at the start is well formed and would show if any
                                      // of it were used: sounds would come out false and the saved
                                      // language "fr", where the test expects true and an empty
                                      // string.
                                      makeFile(path, "[General]\nsounds=false\nlanguage=fr\n",
                                               kLargestSettingsFile + 1);
                                  },
                                  "supera i 64 KB"},
                      HostileFile{"fifty_megabytes",
                                  [](const QString& path) {
                                      makeFile(path, "[General]\nsounds=false\nlanguage=fr\n",
                                               50 * 1024 * 1024);
                                  },
                                  "supera i 64 KB"},
                      HostileFile{"bytes_that_are_no_text",
                                  [](const QString& path) {
                                      QByteArray noise;
                                      for (int i = 0; i < 4096; ++i) {
                                          // The bytes run from 0x80 to 0xFF: i = 0, 1, 2 give
                                          // 0x80, 0xA5, 0xCA, and i = 4 wraps round to 0x94, as
                                          // 148 % 128 is 20. None is ASCII, so there is no line
                                          // end, bracket or equals sign, and the whole is one long
                                          // line without a key. The sequence is fixed, so each run
                                          // reads the same file.
                                          noise += static_cast<char>(0x80 + (i * 37) % 0x80);
                                      }
                                      makeFile(path, noise, noise.size());
                                  },
                                  "non è tutto in formato INI"}));

TEST_F(SettingsFolders, AFileWhoseNameWouldActOnATerminalIsNamedSafely) {
    // ESC ] 0 ; up to BEL is the sequence by which many terminals set their window title, so
    // printing this name raw would act on the terminal instead of showing the folder.
    const QString folder = root_.filePath(QStringLiteral("\x1b]0;pwned\x07"));
    // The folder in the file's place is there to force a message that names the path.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/quartigiro.conf")));
    ::testing::internal::CaptureStderr();
    // With no system-wide files the user's path is the only one that can cause a line. The object
    // is made while stderr is captured, because the files are read as it is constructed.
    const Settings settings(SettingsPaths{folder + QStringLiteral("/quartigiro.conf"), {}});
    const QString line = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_FALSE(line.contains(u'\x1b')) << line.toStdString();
    // The control characters must appear as visible escapes, a backslash and then x1b or x07, and
    // not be dropped, so that a grown-up can still tell which folder is meant.
    EXPECT_TRUE(line.contains(QStringLiteral("\\x1b]0;pwned\\x07"))) << line.toStdString();
    EXPECT_EQ(line.count(u'\n'), 1) << line.toStdString();
}

// The folders as the XDG base directories name them, put back as they were when the test ends.
class EnvironmentFolders : public SettingsFolders {
protected:
    void SetUp() override {
        // HOME is saved although SetUp() leaves it alone, because tests built on this fixture
        // change or unset it.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"}) {
            saved_[name] = qgetenv(name);
            // qgetenv() gives an empty array both for a variable that is unset and for one set to
            // nothing, so whether it was there has to be kept apart.
            had_[name] = qEnvironmentVariableIsSet(name);
        }
        qputenv("XDG_CONFIG_HOME", root_.filePath(QStringLiteral("home")).toLocal8Bit());
        // School stands before district because the first folder of XDG_CONFIG_DIRS is the most
        // important; the comparison with paths() depends on this order.
        qputenv("XDG_CONFIG_DIRS", (root_.filePath(QStringLiteral("school")) + u':' +
                                    root_.filePath(QStringLiteral("district")))
                                       .toLocal8Bit());
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (had_[name]) {
                qputenv(name, value);
            } else {
                qunsetenv(name);
            }
        }
    }

private:
    // Keyed by the pointer, not by the letters. TearDown() looks in had_ with the very pointers
    // that come out of saved_; a lookup with a separately written "HOME" need not find the entry.
    std::map<const char*, QByteArray> saved_;
    std::map<const char*, bool> had_;
};

TEST_F(EnvironmentFolders, AreWhereTheGameLooksForItsSettingsFiles) {
    const SettingsPaths found = SettingsPaths::forThisUser();
    EXPECT_EQ(found.user, paths().user);
    EXPECT_EQ(found.systemWide, paths().systemWide);
}

// Each choice is settled at a different depth: voice by home over the school's true, sounds by the
// school, two-clicks by the district, and kiosk by the game's default, as no file names it.
TEST_F(EnvironmentFolders, GiveTheChoicesOfTheFilesInThem) {
    write(QStringLiteral("district"), "[General]\ntwo-clicks=true\n");
    write(QStringLiteral("school"), "[General]\nsounds=false\nvoice=true\n");
    write(QStringLiteral("home"), "[General]\nvoice=false\n");
    const Settings settings;
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_FALSE(settings.isOn(Choice::Voice));
    EXPECT_FALSE(settings.isOn(Choice::Kiosk));
    EXPECT_TRUE(settings.isOn(Choice::TwoClicks));
}

struct Variables {
    const char* name;
    // Null and "" are separate cases: null unsets the variable, "" sets it to nothing. The same
    // holds for home and configDirs.
    const char* configHome;  // nullptr: not set
    const char* home;
    const char* configDirs;
    const char* user;  // where the user's file is; empty: nowhere
    QStringList systemWide;
    friend std::ostream& operator<<(std::ostream& out, const Variables& v) { return out << v.name; }
};

class FoldersFromTheVariables : public EnvironmentFolders,
                                public ::testing::WithParamInterface<Variables> {};

// As the XDG base directories have them: a folder must be absolute, and with no home there is no
// user's file; never one in the root's or the working folder's .config.
TEST_P(FoldersFromTheVariables, AreThoseTheBaseDirectoriesName) {
    const Variables& v = GetParam();
    for (const auto& [name, value] :
         {std::pair{"XDG_CONFIG_HOME", v.configHome}, std::pair{"HOME", v.home},
          std::pair{"XDG_CONFIG_DIRS", v.configDirs}}) {
        if (value != nullptr) {
            qputenv(name, value);
        } else {
            // Without this the value from SetUp(), or the real HOME of whoever runs the tests,
            // would stay in force and decide the result.
            qunsetenv(name);
        }
    }
    const SettingsPaths found = SettingsPaths::forThisUser();
    // A QString that was never set equals an empty one, so "" in a row matches the user path that
    // forThisUser() leaves untouched.
    EXPECT_EQ(found.user, QString::fromUtf8(v.user));
    EXPECT_EQ(found.systemWide, v.systemWide);
}

// Spelled out again rather than shared with SettingsFile.cpp, whose own constant is local to that
// file; moving the settings file has to be matched here.
const QString kFile = QStringLiteral("/quartigiro/quartigiro.conf");

// In the last row "school::/etc/lab/:/etc/xdg" splits into school, /etc/lab/ and /etc/xdg, the
// empty part being skipped. The relative school is dropped and cleanPath() takes the closing slash
// off /etc/lab/, which leaves two files in the order given. An empty XDG_CONFIG_DIRS counts as
// unset and gives /etc/xdg.
INSTANTIATE_TEST_SUITE_P(
    Variables, FoldersFromTheVariables,
    ::testing::Values(
        Variables{"the_defaults",
                  nullptr,
                  "/home/ada",
                  nullptr,
                  "/home/ada/.config/quartigiro/quartigiro.conf",
                  {QStringLiteral("/etc/xdg") + kFile}},
        Variables{"xdg_config_home_over_home",
                  "/srv/ada",
                  "/home/ada",
                  "",
                  "/srv/ada/quartigiro/quartigiro.conf",
                  {QStringLiteral("/etc/xdg") + kFile}},
        Variables{
            "no_home_at_all", nullptr, nullptr, nullptr, "", {QStringLiteral("/etc/xdg") + kFile}},
        Variables{"an_empty_home", "", "", nullptr, "", {QStringLiteral("/etc/xdg") + kFile}},
        Variables{"a_relative_xdg_config_home_is_no_folder",
                  "config",
                  "/home/ada",
                  nullptr,
                  "/home/ada/.config/quartigiro/quartigiro.conf",
                  {QStringLiteral("/etc/xdg") + kFile}},
        Variables{"a_relative_home_is_no_home",
                  nullptr,
                  "ada",
                  nullptr,
                  "",
                  {QStringLiteral("/etc/xdg") + kFile}},
        Variables{"relative_and_empty_system_folders_are_passed_over",
                  nullptr,
                  "/home/ada",
                  "school::/etc/lab/:/etc/xdg",
                  "/home/ada/.config/quartigiro/quartigiro.conf",
                  {QStringLiteral("/etc/lab") + kFile, QStringLiteral("/etc/xdg") + kFile}}));

TEST_F(EnvironmentFolders, WithNoHomeAChoiceIsWrittenNowhereAndHoldsForThisRun) {
    // Both have to go, since forThisUser() falls back on HOME when XDG_CONFIG_HOME names no
    // folder.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    // The machine may already have such a file, and then finding it afterwards would prove
    // nothing, so the check below is made only where there was none.
    const bool rootHadOne = QFile::exists(QStringLiteral("/.config") + kFile);
    ::testing::internal::CaptureStderr();
    Settings settings;
    EXPECT_FALSE(settings.choicesAreKept());
    settings.choose(Choice::Sounds, false);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_FALSE(settings.choicesAreKept());
    // The capture spans both the construction and the choice, so one line in all means that
    // starting without a home is silent and only the choice that cannot be kept is reported.
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("la scelta vale finché il gioco non finisce")))
        << said.toStdString();
    if (!rootHadOne) {
        EXPECT_FALSE(QFile::exists(QStringLiteral("/.config") + kFile));
    }
    // SetUp() only names folders under the root. An empty root therefore shows that neither a file
    // nor a folder for one was made.
    EXPECT_TRUE(QDir(root_.path()).isEmpty());
}

struct LanguageFiles {
    const char* name;
    const char* district;  // nullptr: no file
    const char* school;
    const char* home;
    const char* language;  // as the start-up reads it; empty where no file asks for one
    friend std::ostream& operator<<(std::ostream& out, const LanguageFiles& f) {
        return out << f.name;
    }
};

class ReadingTheLanguage : public EnvironmentFolders,
                           public ::testing::WithParamInterface<LanguageFiles> {};

// Read from the folders of $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS, as the start-up reads it.
TEST_P(ReadingTheLanguage, GivesTheLanguageOfTheMostImportantFileThatSetsIt) {
    const LanguageFiles& files = GetParam();
    for (const auto& [folder, text] :
         {std::pair{"district", files.district}, std::pair{"school", files.school},
          std::pair{"home", files.home}}) {
        if (text != nullptr) {
            write(QLatin1String(folder), text);
        }
    }
    // The paths come from the variables, not from paths(), so this covers the lookup of the
    // folders and the reading of the language together.
    EXPECT_EQ(Settings::savedLanguage(SettingsPaths::forThisUser()), QLatin1String(files.language));
}

// In the first row the user's file exists but has no language key, and the answer is empty. In the
// last, " fr-FR " is trimmed to "fr-FR" but neither shortened to "fr" nor put in small letters.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingTheLanguage,
    ::testing::Values(
        LanguageFiles{"no_file_asks_for_one", nullptr, nullptr, "[General]\nsounds=false\n", ""},
        LanguageFiles{"a_school_s_language_holds_for_a_user_without_their_own", nullptr,
                      "[General]\nlanguage=fr\n", "[General]\nsounds=false\n", "fr"},
        LanguageFiles{"a_user_s_own_language_overrides_the_school_s", nullptr,
                      "[General]\nlanguage=fr\n", "[General]\nlanguage=de\n", "de"},
        LanguageFiles{"the_first_system_wide_folder_overrides_the_later_ones",
                      "[General]\nlanguage=en\n", "[General]\nlanguage=fr\n", nullptr, "fr"},
        LanguageFiles{"an_administrator_s_spaces_are_left_out_and_the_code_kept_as_written",
                      nullptr, "[General]\nlanguage = fr-FR \n", nullptr, "fr-FR"}));

}  // namespace
}  // namespace quartigiro
