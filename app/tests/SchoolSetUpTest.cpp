// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A school's set-up as the README shows it: each system-wide file there, put where
// $XDG_CONFIG_DIRS says, is obeyed, and a user's own file overrides it key by key.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <ostream>

#include "Settings.h"

namespace quartigiro {
namespace {

// The INI files of the README's section for schools, by their first line, a comment.
std::map<QString, QByteArray> schoolFilesInReadme() {
    // Read from the source tree at run time, so the test needs that tree where it was at build
    // time.
    QFile readme(QStringLiteral(QUARTIGIRO_SOURCE_DIR "/README.md"));
    // An ASSERT cannot be used in a function that returns a value. After a failure the map comes
    // back empty and the caller's own search stops the test.
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("\n## A scuola"));
    // Starts one character further on, or it would find the same heading again.
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), section + 1);
    EXPECT_GE(section, 0);
    // The dot also matches line breaks, so the body may span lines, and the lazy repeat stops at
    // the nearest closing fence; a greedy one would run on through the following blocks.
    static const QRegularExpression block(QStringLiteral("```ini\n; ([^\n]*)\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    std::map<QString, QByteArray> files;
    auto found = block.globalMatch(text.mid(section, end - section));
    while (found.hasNext()) {
        const auto match = found.next();
        // Cuts off the fences: 7 characters for the opening one with its line break, and 10 for
        // both together. The comment line stays in, so the text written is the file just as a
        // reader would copy it.
        files[match.captured(1)] = match.captured(0).mid(7, match.captured(0).size() - 10).toUtf8();
    }
    return files;
}

// This process's XDG folders, in a folder of the test's own, for as long as the test runs.
class SchoolSetUpTest : public ::testing::Test {
protected:
    // The old values are saved before they are replaced. The user's folder is redirected as well,
    // otherwise the settings of whoever runs the tests would override the school's.
    void SetUp() override {
        saved_ = {{"XDG_CONFIG_DIRS", qgetenv("XDG_CONFIG_DIRS")},
                  {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME")}};
        // The folders are separated by colons and the earlier one has precedence, so "school" wins
        // over "district".
        qputenv("XDG_CONFIG_DIRS", (root_.filePath(QStringLiteral("school")) + u':' +
                                    root_.filePath(QStringLiteral("district")))
                                       .toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", root_.filePath(QStringLiteral("home")).toLocal8Bit());
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            // Null means that the variable was not set at all, which differs from set but empty;
            // each state is put back as it was.
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }

    // Writing to the same folder again replaces its file. The file is closed on return, so a
    // Settings built afterwards finds the whole text. A failed ASSERT leaves this function only,
    // not the test that called it.
    void write(const char* folder, const QByteArray& text) {
        const QString dir =
            root_.filePath(QString::fromUtf8(folder) + QStringLiteral("/quartigiro"));
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/quartigiro.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    QTemporaryDir root_;
    // The keys are compared by address, which is enough because the map is only walked through,
    // not searched by name.
    std::map<const char*, QByteArray> saved_;
};

struct SchoolFile {
    const char* comment;  // the file's first line in the README
    Choice choice;
    // What the file makes of the choice: false for the silent lab, which turns the sounds off.
    bool on;
    friend std::ostream& operator<<(std::ostream& out, const SchoolFile& f) {
        return out << f.comment;
    }
};

// Takes the parameter interface alone, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class AFileInTheReadme : public SchoolSetUpTest,
                         public ::testing::WithParamInterface<SchoolFile> {};

TEST_P(AFileInTheReadme, IsObeyedFromTheSystemWideFolderAndAUsersOwnKeyOverridesIt) {
    const SchoolFile& f = GetParam();
    const auto files = schoolFilesInReadme();
    const auto file = files.find(QString::fromUtf8(f.comment));
    ASSERT_NE(file, files.end()) << "the README has no file headed '; " << f.comment << "'";
    write("school", file->second);

    ::testing::internal::CaptureStderr();
    // A fresh Settings is built between the start and the end of the capture, so a complaint about
    // the file would be caught.
    const bool read = Settings().isOn(f.choice);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the file is read without a word";
    EXPECT_EQ(read, f.on);
    // The file must change its own choice and leave the others at their defaults.
    for (const Choice other : kChoices) {
        if (other != f.choice) {
            EXPECT_EQ(Settings().isOn(other), defaultOf(other)) << keyOf(other);
        }
    }

    // The user's file says the opposite of the school's, so the result shows which of the two was
    // obeyed.
    write("home", QByteArray("[General]\n") + keyOf(f.choice) + (f.on ? "=false\n" : "=true\n"));
    EXPECT_EQ(Settings().isOn(f.choice), !f.on) << "the user's own key wins";
}

INSTANTIATE_TEST_SUITE_P(
    Readme, AFileInTheReadme,
    ::testing::Values(SchoolFile{"un laboratorio silenzioso · a silent lab", Choice::Sounds, false},
                      SchoolFile{"modalità chiosco · kiosk mode", Choice::Kiosk, true},
                      SchoolFile{"il sole portato con due clic · two-click carry",
                                 Choice::TwoClicks, true}));

TEST_F(SchoolSetUpTest, TheSwitchUsersFileInTheReadmeIsObeyedAndAUsersOwnModeOverridesIt) {
    const auto files = schoolFilesInReadme();
    const auto file =
        files.find(QString::fromUtf8("un bambino che gioca con un sensore · a child who plays with "
                                     "one switch"));
    ASSERT_NE(file, files.end()) << "the README has no file for a switch user";
    write("school", file->second);
    ::testing::internal::CaptureStderr();
    // Built once the file is in place and inside the capture, so that its reading is what is
    // observed.
    const Settings school;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the file is read without a word";
    EXPECT_EQ(school.switchMode(), SwitchMode::One);
    EXPECT_EQ(school.scanInterval(), std::chrono::seconds(3));
    for (const Choice choice : kChoices) {
        EXPECT_EQ(school.isOn(choice), defaultOf(choice)) << keyOf(choice);
    }

    // Only the mode is overridden. The interval is absent from this file and has to come from the
    // school's, which shows that the files are merged by key and not replaced whole.
    write("home", "[General]\nswitch=off\n");
    const Settings user;
    EXPECT_EQ(user.switchMode(), SwitchMode::Off) << "the user's own key wins";
    EXPECT_EQ(user.scanInterval(), std::chrono::seconds(3)) << "and the school's other still holds";
}

// The two folders disagree on kiosk, where the first must win, and only the second names sounds,
// which must still be found.
TEST_F(SchoolSetUpTest, TheFirstSystemWideFolderWinsAndTheOthersStillCount) {
    write("school", "[General]\nkiosk=true\n");
    write("district", "[General]\nkiosk=false\nsounds=false\n");
    const Settings settings;
    EXPECT_TRUE(settings.isOn(Choice::Kiosk));
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
}

}  // namespace
}  // namespace quartigiro
