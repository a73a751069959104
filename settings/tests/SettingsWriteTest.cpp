// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What a grown-up's choice leaves in the user's settings file, and what a run's own choice does
// not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include <unistd.h>

#include "SettingsFolders.h"

namespace quartigiro {
namespace {

using ChoosingSettings = SettingsFolders;

TEST_F(ChoosingSettings, WritesOnlyTheKeyChosen) {
    write(QStringLiteral("school"), "[General]\nsounds=false\nkiosk=true\n");
    Settings settings(paths());
    settings.choose(Choice::Voice, true);
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nvoice=true\n"));
}

TEST_F(ChoosingSettings, LetsASchoolsLaterChangeOfAnotherKeyReachTheUser) {
    write(QStringLiteral("school"), "[General]\nsounds=true\n");
    Settings(paths()).choose(Choice::Voice, true);
    write(QStringLiteral("school"), "[General]\nsounds=false\n");
    EXPECT_EQ(choicesRead(), choices(false, true, false, false));
}

TEST_F(ChoosingSettings, IsUsedNowAndKeptForTheNextRun) {
    write(QStringLiteral("school"), "[General]\nsounds=true\n");
    Settings settings(paths());
    settings.choose(Choice::Sounds, false);
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_EQ(choicesRead(), choices(false, false, false, false));
}

TEST_F(ChoosingSettings, KeepsTheUsersOtherKeysAndAnythingElseInTheFile) {
    write(QStringLiteral("home"), "[General]\nsounds=false\nfuture-choice=42\n");
    Settings(paths()).choose(Choice::TwoClicks, true);
    EXPECT_EQ(read(QStringLiteral("home")),
              QByteArray("[General]\nfuture-choice=42\nsounds=false\ntwo-clicks=true\n"));
}

TEST_F(ChoosingSettings, ReplacesTheFileWholeAndNeverWritesIntoTheOldOne) {
    write(QStringLiteral("home"), "[General]\nsounds=false\n");
    // A second name for the old file: a write into it in place would show through this one.
    ASSERT_EQ(::link(qPrintable(filePath(QStringLiteral("home"))),
                     qPrintable(root_.filePath(QStringLiteral("hard.conf")))),
              0);
    Settings(paths()).choose(Choice::Voice, true);
    QFile hard(root_.filePath(QStringLiteral("hard.conf")));
    ASSERT_TRUE(hard.open(QIODevice::ReadOnly));
    EXPECT_EQ(hard.readAll(), QByteArray("[General]\nsounds=false\n"));
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nsounds=false\nvoice=true\n"));
    // Nothing of the write is left beside the file.
    EXPECT_EQ(QDir(QFileInfo(filePath(QStringLiteral("home"))).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("quartigiro.conf")});
}

TEST_F(ChoosingSettings, ThatCannotBeSavedHoldsForThisRunAndSaysSoInOneLine) {
    // A folder in the file's place: no file can be written there.
    ASSERT_TRUE(QDir().mkpath(filePath(QStringLiteral("home"))));
    ::testing::internal::CaptureStderr();
    Settings settings(paths());
    settings.choose(Choice::Sounds, false);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_TRUE(
        said.endsWith(QStringLiteral("non si può scrivere; la scelta vale finché il gioco non "
                                     "finisce\n")))
        << said.toStdString();
}

TEST_F(ChoosingSettings, OverAFileBrokenHalfWayKeepsWhatCouldBeReadOfIt) {
    write(QStringLiteral("home"), "[General]\nsounds=false\n[Gen\n");
    ::testing::internal::CaptureStderr();
    Settings(paths()).choose(Choice::Voice, true);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nsounds=false\nvoice=true\n"));
}

TEST_F(ChoosingSettings, ForThisRunAloneIsUsedAndNeverSaved) {
    Settings settings(paths());
    settings.setForThisRun(Choice::Kiosk, true);
    EXPECT_TRUE(settings.isOn(Choice::Kiosk));
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("home"))));
    EXPECT_EQ(choicesRead(), choices(true, false, false, false));
}

TEST_F(ChoosingSettings, TellsOfEachChangeOnceAndOfNoChoiceThatChangesNothing) {
    Settings settings(paths());
    std::vector<std::pair<Choice, bool>> heard;
    QObject::connect(&settings, &Settings::changed,
                     [&heard](Choice choice, bool on) { heard.emplace_back(choice, on); });
    settings.choose(Choice::Sounds, true);  // already on
    settings.choose(Choice::Voice, true);
    settings.setForThisRun(Choice::Voice, true);
    settings.setForThisRun(Choice::TwoClicks, true);
    settings.choose(Choice::Voice, false);
    EXPECT_EQ(heard,
              (std::vector<std::pair<Choice, bool>>{
                  {Choice::Voice, true}, {Choice::TwoClicks, true}, {Choice::Voice, false}}));
}

}  // namespace
}  // namespace quartigiro
