// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What a grown-up's choice leaves in the user's settings file, and what a run's own choice does
// not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <ostream>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SettingsFolders.h"

namespace quartigiro {
namespace {

using ChoosingSettings = SettingsFolders;

// The school's file sets sounds and kiosk, yet the user's file must end up with voice alone. A
// value copied from a system-wide file would stay frozen in the user's and hide what the school
// sets later.
TEST_F(ChoosingSettings, WritesOnlyTheKeyChosen) {
    write(QStringLiteral("school"), "[General]\nsounds=false\nkiosk=true\n");
    Settings settings(paths());
    settings.choose(Choice::Voice, true);
    // The file is read while settings is still alive, so the key has to reach the disk inside
    // choose() and not when the object is destroyed.
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nvoice=true\n"));
}

TEST_F(ChoosingSettings, LetsASchoolsLaterChangeOfAnotherKeyReachTheUser) {
    write(QStringLiteral("school"), "[General]\nsounds=true\n");
    // A temporary, gone at the end of the statement: the two readings share nothing but the files.
    Settings(paths()).choose(Choice::Voice, true);
    write(QStringLiteral("school"), "[General]\nsounds=false\n");
    // Sounds is false from the school's second file and voice is true from the user's. Had
    // choose() also saved sounds=true, the user's file would win and the first value here would be
    // true.
    EXPECT_EQ(choicesRead(), choices(false, true, false, false));
}

TEST_F(ChoosingSettings, IsUsedNowAndKeptForTheNextRun) {
    write(QStringLiteral("school"), "[General]\nsounds=true\n");
    Settings settings(paths());
    settings.choose(Choice::Sounds, false);
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    // choicesRead() builds a second Settings from the same folders, so sounds can be off here only
    // through the user's file, which overrides the school's sounds=true.
    EXPECT_EQ(choicesRead(), choices(false, false, false, false));
}

TEST_F(ChoosingSettings, KeepsTheUsersOtherKeysAndAnythingElseInTheFile) {
    write(QStringLiteral("home"), "[General]\nsounds=false\nfuture-choice=42\n");
    Settings(paths()).choose(Choice::TwoClicks, true);
    // The new key goes after the last one, and the two lines before it keep their bytes and their
    // order, future-choice too, though it is no Choice.
    EXPECT_EQ(read(QStringLiteral("home")),
              QByteArray("[General]\nsounds=false\nfuture-choice=42\ntwo-clicks=true\n"));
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
    // The old contents are still whole under the second name while the first name shows the new
    // ones, so the path now leads to another file. A reader that had the old file open would never
    // see it half written.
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
    // The capture starts before the constructor, so anything printed while reading is in said as
    // well. The check below compares only the end of the text, after the file's path.
    Settings settings(paths());
    settings.choose(Choice::Sounds, false);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_FALSE(settings.isOn(Choice::Sounds));
    EXPECT_TRUE(
        said.endsWith(QStringLiteral("non si può scrivere; la scelta vale finché il gioco non "
                                     "finisce\n")))
        << said.toStdString();
}

TEST_F(ChoosingSettings, OverAFileBrokenHalfWayKeepsEveryLineOfIt) {
    // The last line opens a group and never closes it. The new key must land after sounds, the
    // last key of [General], and the broken line must stay below it, byte for byte.
    write(QStringLiteral("home"), "[General]\nsounds=false\n[Gen\n");
    ::testing::internal::CaptureStderr();
    Settings(paths()).choose(Choice::Voice, true);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(QStringLiteral("home")),
              QByteArray("[General]\nsounds=false\nvoice=true\n[Gen\n"));
}

TEST_F(ChoosingSettings, ForThisRunAloneIsUsedAndNeverSaved) {
    Settings settings(paths());
    settings.setForThisRun(Choice::Kiosk, true);
    EXPECT_TRUE(settings.isOn(Choice::Kiosk));
    // Not even an empty file may appear, since the user had none before.
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("home"))));
    // With no file in any of the folders these are the defaults: sounds on, the other three off.
    // The kiosk set above is gone with the run.
    EXPECT_EQ(choicesRead(), choices(true, false, false, false));
}

// Five calls give three signals. Sounds is on by default and voice is already on when it is set
// for this run, so neither of those calls is heard; voice on, two-clicks on and voice off are, in
// that order, whether the choice is saved or not.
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

// In a process of its own, as an ordinary user: root writes into any folder, read-only or not,
// and a lab's pupils are never root.
void becomeAnOrdinaryUser() {
    constexpr gid_t kNobodysGroup = 65534;
    constexpr uid_t kNobody = 65534;
    // The order matters: setuid() comes last, because once the process is no longer root it may
    // not change its groups. A process that is not root to begin with skips all three calls.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobodysGroup) != 0 || ::setuid(kNobody) != 0)) {
        std::fprintf(stderr, "cannot become an ordinary user\n");
        // Code 2 tells a failed set-up from a failed check, which ends with 1. _Exit() leaves at
        // once, without running exit handlers or static destructors in the child.
        std::_Exit(2);
    }
}

// A lab's read-only config folder, on the real file system: a choice from the menu holds for the
// run, is said not to be kept, before and after it is made, and leaves the file as it was.
TEST_F(ChoosingSettings, InAReadOnlyFolderHoldsForThisRunAndIsSaidNotToBeKept) {
    const QByteArray lab = "; the lab's own\n[General]\nsounds=true\n";
    write(QStringLiteral("home"), lab);
    const QString folder = QFileInfo(filePath(QStringLiteral("home"))).path();
    // A QTemporaryDir is open to its owner alone, so without this the ordinary user could not even
    // pass through to the settings file.
    for (const QString& open : {root_.path(), root_.filePath(QStringLiteral("home"))}) {
        ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    }
    // With no write permission on the folder, no file can be created in it or renamed into it,
    // whatever the mode of quartigiro.conf itself.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // What the game says there, kept where the ordinary user may write it.
    const QByteArray saidFile = QFile::encodeName(root_.filePath(QStringLiteral("said.txt")));
    // Created here and opened to all, because the ordinary user may not create files in root_,
    // which is now 0755, but can still truncate and write one that exists.
    QFile(QString::fromLocal8Bit(saidFile)).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chmod(saidFile.constData(), 0666), 0);
    // The block runs in a child process, so nothing it changes in memory comes back. Its results
    // return in two ways: the exit code for the three conditions, and said.txt for the text.
    EXPECT_EXIT(
        {
            becomeAnOrdinaryUser();
            if (std::freopen(saidFile.constData(), "w", stderr) == nullptr) {
                std::_Exit(2);
            }
            Settings settings(paths());
            const bool keptBefore = settings.choicesAreKept();
            settings.choose(Choice::Sounds, false);
            std::fflush(stderr);
            std::_Exit(!keptBefore && !settings.choicesAreKept() && !settings.isOn(Choice::Sounds)
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
    QFile said(QString::fromLocal8Bit(saidFile));
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    // The whole text is compared, so reading the files and asking choicesAreKept() twice must
    // print nothing: the only line comes from choose().
    EXPECT_EQ(QString::fromUtf8(said.readAll()),
              QStringLiteral("quartigiro: %1 non si può scrivere; la scelta vale finché il gioco "
                             "non finisce\n")
                  .arg(filePath(QStringLiteral("home"))));
    // Write permission is given back so that the temporary folder can be removed with what is in
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(read(QStringLiteral("home")), lab);
    EXPECT_EQ(choicesRead(), choices(true, false, false, false));
}

TEST_F(ChoosingSettings, InAFolderThatTakesTheFileIsSaidToBeKept) {
    // No file has been written, so even the user's folder is not there yet; that alone must not
    // count as a place where choices are lost.
    Settings settings(paths());
    EXPECT_TRUE(settings.choicesAreKept());
    settings.choose(Choice::Sounds, false);
    EXPECT_TRUE(settings.choicesAreKept());
}

TEST_F(ChoosingSettings, OverAFileTooLargeToReadLeavesItWholeAndIsNotKept) {
    // One byte over the limit, the smallest size that is too large.
    write(QStringLiteral("home"), QByteArray(kLargestSettingsFile + 1, ';'));
    ::testing::internal::CaptureStderr();
    Settings settings(paths());
    // Known from the reading alone, before any choice is tried.
    EXPECT_FALSE(settings.choicesAreKept());
    settings.choose(Choice::Voice, true);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(settings.isOn(Choice::Voice));
    // A rewrite built without the old contents would leave voice=true as the whole file and lose
    // the rest.
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray(kLargestSettingsFile + 1, ';'));
}

// What a grown-up's choice does to a file that holds more than the game's keys: that key's own
// lines change, and every other byte stays.
struct Rewrite {
    // Printed by operator<< to name the failing row, in place of a dump of the struct.
    const char* name;
    QByteArray before;
    // Called once, on settings read from a user's file that holds before.
    std::function<void(Settings&)> choose;
    QByteArray after;
    friend std::ostream& operator<<(std::ostream& out, const Rewrite& r) { return out << r.name; }
};

// SettingsFolders is already a ::testing::Test, so only the parameter's interface is added.
class ChoosingOverAFile : public SettingsFolders, public ::testing::WithParamInterface<Rewrite> {};

TEST_P(ChoosingOverAFile, ChangesTheKeysOwnLinesAndKeepsEveryOtherLine) {
    const Rewrite& r = GetParam();
    write(QStringLiteral("home"), r.before);
    ::testing::internal::CaptureStderr();
    Settings settings(paths());
    r.choose(settings);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(QStringLiteral("home")), r.after);
    // The next run reads what was chosen.
    const Settings next(paths());
    // Compared with the choices in memory, not with a fixed list, so each row also proves that the
    // file it leaves reads back as the run had it.
    for (const Choice choice : kChoices) {
        EXPECT_EQ(next.isOn(choice), settings.isOn(choice)) << keyOf(choice);
    }
    EXPECT_TRUE(settings.choicesAreKept()) << said;
}

// Every byte of a literal, a NUL among them.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the NUL that ends the literal, hence N - 1. Passing the size keeps the bytes after
    // an inner NUL, where a plain const char* would stop.
    return QByteArray(text, N - 1);
}

// In the rows below chooseVoice adds a key that [General] lacks, while the two for sounds change
// lines already there.
const auto chooseVoice = [](Settings& s) { s.choose(Choice::Voice, true); };
const auto chooseSounds = [](Settings& s) { s.choose(Choice::Sounds, true); };
const auto muteSounds = [](Settings& s) { s.choose(Choice::Sounds, false); };

// Only [General] counts: voice=false under [Other] stays, and voice=true is added above it. An
// added key follows its neighbour's line end, \r\n after \r\n and none after a last line without
// one. In the row with two lines, the backslash joins "fal" and "  se" into one value, so both
// lines give way to a single sounds=true.
INSTANTIATE_TEST_SUITE_P(
    Files, ChoosingOverAFile,
    ::testing::Values(
        Rewrite{"a_new_key_goes_after_the_last_of_general_and_every_comment_stays",
                "; un laboratorio silenzioso\n# set by the school\n[General]\n"
                "sounds=false   ; no sounds in class\nfuture-choice=42\nthis line means nothing\n"
                "\n[Other]\nvoice=false\n",
                chooseVoice,
                "; un laboratorio silenzioso\n# set by the school\n[General]\n"
                "sounds=false   ; no sounds in class\nfuture-choice=42\nvoice=true\n"
                "this line means nothing\n\n[Other]\nvoice=false\n"},
        Rewrite{"a_key_there_keeps_its_spaces_and_its_comment",
                "[General]\n  sounds =  FALSE   ; no sounds in class\nfuture-choice=42\n",
                chooseSounds,
                "[General]\n  sounds =  true   ; no sounds in class\nfuture-choice=42\n"},
        Rewrite{"every_line_of_a_key_written_twice_changes",
                "[General]\nsounds=true\n[Other]\n"
                "sounds=true\n[General]\nsounds=true\n",
                muteSounds,
                "[General]\nsounds=false\n[Other]\nsounds=true\n[General]\nsounds=false\n"},
        Rewrite{"windows_line_ends_stay", "[General]\r\nsounds=false\r\n", chooseVoice,
                "[General]\r\nsounds=false\r\nvoice=true\r\n"},
        Rewrite{"a_last_line_without_its_end_stays_so", "[General]\nsounds=false", chooseVoice,
                "[General]\nsounds=false\nvoice=true"},
        Rewrite{"keys_before_any_group_are_general_s", "sounds=false\n[Other]\nx=1\n", chooseVoice,
                "sounds=false\nvoice=true\n[Other]\nx=1\n"},
        Rewrite{"a_general_group_in_small_letters_is_general", "[general]\nsounds=false\n",
                chooseVoice, "[general]\nsounds=false\nvoice=true\n"},
        Rewrite{"an_empty_general_group_takes_the_key_first",
                "[General]\n; nothing yet\n[Other]\nx=1\n", chooseVoice,
                "[General]\nvoice=true\n; nothing yet\n[Other]\nx=1\n"},
        Rewrite{"a_file_without_general_gets_the_group_at_its_end",
                "; only a comment\n[Other]\nx=1", chooseVoice,
                "; only a comment\n[Other]\nx=1\n[General]\nvoice=true\n"},
        Rewrite{"a_value_going_on_over_two_lines_is_replaced_whole",
                "[General]\nsounds=fal\\\n  se\nvoice=true\n", chooseSounds,
                "[General]\nsounds=true\nvoice=true\n"},
        Rewrite{"a_quoted_language_is_replaced_with_its_quotes",
                "[General]\nlanguage=\"fr\" ; the class's\n",
                [](Settings& s) { s.chooseLanguage(QStringLiteral("de")); },
                "[General]\nlanguage=de ; the class's\n"},
        Rewrite{"bytes_that_are_no_text_stay",
                bytes("\xef\xbb\xbf[General]\n\xff\xfe\x01\0z\nsounds=false\n"), chooseVoice,
                bytes("\xef\xbb\xbf[General]\n\xff\xfe\x01\0z\nsounds=false\nvoice=true\n")}));

}  // namespace
}  // namespace quartigiro
