// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Echo.h"
#include "Language.h"
#include "Translation.h"

namespace quartigiro {
namespace {

using Answer = CommandLine::Answer;

// Read before Qt starts: Qt's own options that the game passes on are no mistake, any other
// unknown word is. The choices are read even beside a mistake.
struct Case {
    // Shown when a case fails, through the operator below; the test itself does not compare it.
    // Without that operator GoogleTest would print the struct as raw bytes.
    const char* what;
    QStringList arguments;  // after the program's name
    Answer answer;
    // The four choices are filled by position, in the order kiosk, mute, voice, twoClicks, and one
    // left out is false. A case therefore lists them only as far as the last one it expects to be
    // on. They share one type, so swapping two of these fields would still compile and would
    // silently change what the cases below expect.
    bool kiosk = false;
    bool mute = false;
    bool voice = false;
    bool twoClicks = false;
    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.what; }
};

class ReadingTheCommandLine : public ::testing::TestWithParam<Case> {};

// The choices are compared whatever the answer is, so a case must also say what was read beside a
// mistake or a request for help: "--kiosk --loud" is a mistake and still has kiosk on.
TEST_P(ReadingTheCommandLine, GivesTheAnswerAndTheChoicesForThisRun) {
    const Case& c = GetParam();
    // The list has the shape of argv, with the program first. A case holds just the words after
    // it, so a missing first word here would make read() see the case's own first option in the
    // program's place.
    const CommandLine read =
        CommandLine::read(QStringList{QStringLiteral("/usr/games/quartigiro")} + c.arguments);
    // The text for the user goes into the failure message, since it tells which word was refused
    // when an answer is not the expected one.
    EXPECT_EQ(read.answer, c.answer) << read.text().toStdString();
    EXPECT_EQ(read.kiosk, c.kiosk);
    EXPECT_EQ(read.mute, c.mute);
    EXPECT_EQ(read.voice, c.voice);
    EXPECT_EQ(read.twoClicks, c.twoClicks);
}

// Shortens the tables below. It takes UTF-8, and escapes for control characters pass through it
// unchanged.
const auto S = [](const char* text) { return QString::fromUtf8(text); };

// The trailing values follow the order of the fields: "--mute=yes" expects Mistake, false, true,
// so mute counts as asked even though its value is refused. The cases with Qt's options also
// settle which words belong together: after "-platform" the word "offscreen" is its value and not
// a stray argument, while "-platform" at the end of the line is a mistake. "-reverse" has to be
// read as one long option despite its single dash, because split into letters it would contain -v
// and ask for the version.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheCommandLine,
    ::testing::Values(
        Case{"nothing: the game as saved", {}, Answer::Play},
        Case{"--kiosk", {S("--kiosk")}, Answer::Play, true},
        Case{"--mute", {S("--mute")}, Answer::Play, false, true},
        Case{"--voice", {S("--voice")}, Answer::Play, false, false, true},
        Case{"--two-clicks", {S("--two-clicks")}, Answer::Play, false, false, false, true},
        Case{"all four",
             {S("--two-clicks"), S("--voice"), S("--mute"), S("--kiosk")},
             Answer::Play,
             true,
             true,
             true,
             true},
        Case{"--help", {S("--help")}, Answer::Help}, Case{"-h", {S("-h")}, Answer::Help},
        Case{"--help-all is not needed: --help lists Qt's options",
             {S("--help-all")},
             Answer::Mistake},
        Case{"--version", {S("--version")}, Answer::Version},
        Case{"-v", {S("-v")}, Answer::Version},
        Case{"--help after an option", {S("--kiosk"), S("--help")}, Answer::Help, true},
        Case{"-reverse is Qt's, not -r -e -v", {S("-reverse")}, Answer::Play},
        Case{"Qt's options with their values",
             {S("-platform"), S("offscreen"), S("--display=:1"), S("-qwindowgeometry"),
              S("600x500+0+0"), S("--kiosk")},
             Answer::Play,
             true},
        Case{"-stylesheet is not among Qt's options the game takes",
             {S("-stylesheet"), S("none.qss")},
             Answer::Mistake},
        Case{"-platform without its value", {S("-platform")}, Answer::Mistake},
        Case{"an unknown option", {S("--kisok")}, Answer::Mistake},
        Case{"an unknown option beside a known one",
             {S("--kiosk"), S("--loud")},
             Answer::Mistake,
             true},
        Case{"a value for an option that takes none",
             {S("--mute=yes")},
             Answer::Mistake,
             false,
             true},
        Case{"a stray argument", {S("lesson.txt")}, Answer::Mistake},
        // A mistake wins over whatever else the line asks.
        Case{"a value for --version", {S("--version=3")}, Answer::Mistake},
        Case{"a value for --help", {S("--help=all")}, Answer::Mistake},
        Case{"--help beside an unknown option", {S("--help"), S("--bogus")}, Answer::Mistake},
        Case{"--version beside a stray argument",
             {S("lesson.txt"), S("--version")},
             Answer::Mistake},
        Case{"-h beside an option without its value", {S("-h"), S("-display")}, Answer::Mistake},
        Case{"--lang help beside an unknown option",
             {S("--lang"), S("help"), S("--bogus")},
             Answer::Mistake}));

struct LanguageCase {
    const char* what;
    QStringList arguments;  // after the program's name
    Answer answer;
    // Compared exactly, so "fr_FR" has to come back with its capitals and its underscore. Whether
    // a catalogue exists for the code is not judged at this stage: "xx" is still an ordinary
    // start.
    const char* language;  // as the start-up is given it
    friend std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
        return out << c.what;
    }
};

class ReadingTheLanguageAsked : public ::testing::TestWithParam<LanguageCase> {};

// Two results are checked together because "--lang" has two uses: with a code it fills the
// language and leaves the answer alone, with "help" it changes the answer.
TEST_P(ReadingTheLanguageAsked, GivesTheLanguageForThisRunOrTheListOfThem) {
    const LanguageCase& c = GetParam();
    const CommandLine read =
        CommandLine::read(QStringList{QStringLiteral("quartigiro")} + c.arguments);
    EXPECT_EQ(read.answer, c.answer);
    EXPECT_EQ(read.language, QLatin1String(c.language));
}

// These cases fix the order of precedence. "--lang help" alone gives the list, but with "--help"
// beside it the answer is Help. "--lang de --help" keeps "de" next to the answer Help, so the
// language asked for is known when the help is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheLanguageAsked,
    ::testing::Values(
        LanguageCase{"none asked", {}, Answer::Play, ""},
        LanguageCase{"a code", {S("--lang"), S("en")}, Answer::Play, "en"},
        LanguageCase{"a code as written, after =", {S("--lang=fr_FR")}, Answer::Play, "fr_FR"},
        LanguageCase{"a code no catalogue has is passed on, to be named",
                     {S("--lang"), S("xx")},
                     Answer::Play,
                     "xx"},
        LanguageCase{"help lists the languages and asks for none",
                     {S("--lang"), S("help")},
                     Answer::Languages,
                     ""},
        LanguageCase{
            "HELP in capitals lists them too", {S("--lang"), S("HELP")}, Answer::Languages, ""},
        LanguageCase{
            "--help over the list", {S("--lang"), S("help"), S("--help")}, Answer::Help, ""},
        LanguageCase{
            "--help in a language", {S("--lang"), S("de"), S("--help")}, Answer::Help, "de"},
        LanguageCase{"--lang without its code", {S("--lang")}, Answer::Mistake, ""}));

struct SwitchCase {
    const char* what;
    QStringList arguments;  // after the program's name
    Answer answer;
    // An empty optional means that the line names no valid mode, and it differs from
    // SwitchMode::Off: Off is a mode asked for, which must win over a saved or system-wide one,
    // while empty leaves the saved one in force.
    std::optional<SwitchMode> mode;
    friend std::ostream& operator<<(std::ostream& out, const SwitchCase& c) {
        return out << c.what;
    }
};

class ReadingTheSwitchMode : public ::testing::TestWithParam<SwitchCase> {};

// The mode is compared after a mistake too: with "--switch three" it must stay empty, so that a
// refused word does not pass for a mode.
TEST_P(ReadingTheSwitchMode, GivesTheModeForThisRunOrAMistake) {
    const SwitchCase& c = GetParam();
    const CommandLine read =
        CommandLine::read(QStringList{QStringLiteral("quartigiro")} + c.arguments);
    EXPECT_EQ(read.answer, c.answer) << read.text().toStdString();
    EXPECT_EQ(read.switchMode, c.mode);
}

// The words are matched without regard to capitals, as "TWO" shows, and the value may follow as
// the next word or after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheSwitchMode,
    ::testing::Values(
        SwitchCase{"none asked: the mode as saved", {}, Answer::Play, std::nullopt},
        SwitchCase{"one switch", {S("--switch"), S("one")}, Answer::Play, SwitchMode::One},
        SwitchCase{"two switches, after =, in capitals",
                   {S("--switch=TWO")},
                   Answer::Play,
                   SwitchMode::Two},
        SwitchCase{"off over a school's switches",
                   {S("--switch"), S("off")},
                   Answer::Play,
                   SwitchMode::Off},
        SwitchCase{"a word that names no mode",
                   {S("--switch"), S("three")},
                   Answer::Mistake,
                   std::nullopt},
        SwitchCase{"--switch without its word", {S("--switch")}, Answer::Mistake, std::nullopt}));

// The list of modes is looked for in its Italian wording, with "o" before the last one, so a
// change to that sentence or to the language in use has to be matched here.
TEST(CommandLineTest, AnUnknownSwitchModeIsNamedWithTheModesThereAre) {
    const QString said = CommandLine::read({QStringLiteral("quartigiro"),
                                            QStringLiteral("--switch"), QStringLiteral("uno")})
                             .text();
    EXPECT_TRUE(said.contains(QStringLiteral("'uno'"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("one, two o off"))) << said.toStdString();
}

// The program is given with its full path and the usage line must begin with the bare name, so the
// folder has to be dropped before the text is built.
TEST(CommandLineTest, HelpNamesTheProgramAndEveryOption) {
    const QString help =
        CommandLine::read({QStringLiteral("/usr/games/quartigiro"), QStringLiteral("--help")})
            .text();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quartigiro [options]")))
        << help.toStdString();
    // This list is kept by hand: an option added to the program is not checked until it is added
    // here. The placeholders belong to the text looked for, so an option whose value is described
    // differently fails as well.
    for (const char* option :
         {"--kiosk", "--mute", "--voice", "--two-clicks", "--switch <one|two|off>", "--help",
          "--version", "--lang <codice>", "--platform <nome>", "--display <schermo>"}) {
        // An expectation that fails does not end the loop, so one run reports each option that is
        // missing; the streamed name tells which.
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    }
}

// The word is named without its dashes: "--kisok" appears as 'kisok'. The quotes are part of what
// is looked for.
TEST(CommandLineTest, AMistakeNamesTheWordAndPointsToHelp) {
    const QString said =
        CommandLine::read({QStringLiteral("quartigiro"), QStringLiteral("--kisok")}).text();
    EXPECT_TRUE(said.contains(QStringLiteral("'kisok'"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("quartigiro --help"))) << said.toStdString();
}

struct Mistake {
    const char* what;
    QStringList arguments;  // after the program's name
    // A std::string and not a plain literal, because the case of the 100 KB argument puts its text
    // together at run time. It is compared byte by byte, in UTF-8.
    std::string said;       // the first line of what is said
    friend std::ostream& operator<<(std::ostream& out, const Mistake& m) { return out << m.what; }
};

class TellingAMistake : public ::testing::TestWithParam<Mistake> {};

// Whatever a launcher puts on the line, the first line names it in a line of its own that acts on
// no terminal and stays readable.
TEST_P(TellingAMistake, NamesTheWordSafelyInOneLine) {
    const Mistake& m = GetParam();
    // The expected sentences are written in the design language, so it is chosen before anything
    // is read or said. Without this the result would depend on the language in force when the test
    // starts.
    Translation::use(QString::fromLatin1(kDesignLanguage));
    const CommandLine read =
        CommandLine::read(QStringList{QStringLiteral("quartigiro")} + m.arguments);
    // Stops here on another answer, whose text need not have the two-line form examined below.
    ASSERT_EQ(read.answer, Answer::Mistake);
    // The text is split at real line breaks, and the empty piece after the last one is dropped. A
    // line break echoed raw from an argument would add a line: "a\nquartigiro: ok" would then give
    // three lines, one of them looking like a message from the program itself.
    const QStringList lines = read.text().split(u'\n', Qt::SkipEmptyParts);
    // Must stop the test when it fails, as the lines are indexed below.
    ASSERT_EQ(lines.size(), 2) << read.text().toStdString();
    EXPECT_EQ(lines[0].toStdString(), m.said);
    // Holds for the huge argument too: the echoed part has to be cut, whatever the length of the
    // word.
    EXPECT_LT(lines[0].size(), 200);
}

// 102400 characters, far more than the message may repeat.
const QString kLong(100 * 1024, u'x');

// A control character is shown as a backslash, an x and two hexadecimal digits, so the single
// escape byte becomes the four visible characters \x1b. One unknown option is quoted; several
// share a plural sentence, separated by commas and without quotes. The long argument keeps
// kEchoedLength - 1 of its characters and then has an ellipsis, kEchoedLength characters in all.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, TellingAMistake,
    ::testing::Values(
        Mistake{"an unknown option", {S("--kisok")}, "quartigiro: Opzione sconosciuta 'kisok'."},
        Mistake{"an unknown option that would retitle the terminal",
                {S("--\x1b]0;pwned\x07")},
                "quartigiro: Opzione sconosciuta '\\x1b]0;pwned\\x07'."},
        Mistake{"two unknown options",
                {S("--a"), S("--b\n")},
                "quartigiro: Opzioni sconosciute: a, b\\x0a."},
        Mistake{"a stray argument with a new line",
                {S("a\nquartigiro: ok")},
                "quartigiro: Argomento inatteso 'a\\x0aquartigiro: ok'."},
        Mistake{"a stray argument of 100 KB",
                {kLong},
                "quartigiro: Argomento inatteso '" + std::string(kEchoedLength - 1, 'x') + "…'."}));

struct ForQt {
    const char* what;
    // Unlike the tables above, both lists include the program's name, since the whole line goes in
    // and a whole line comes out.
    std::vector<QByteArray> given;
    std::vector<QByteArray> forQt;
    friend std::ostream& operator<<(std::ostream& out, const ForQt& f) { return out << f.what; }
};

class GivingQtItsOptions : public ::testing::TestWithParam<ForQt> {};

// Qt takes the value of its own options only as the next word: in the other form it would never
// see it, and would open another display than the one asked for.
TEST_P(GivingQtItsOptions, PutsEachValueOfQtsOptionsInAWordOfItsOwn) {
    // Whole lists are compared, so a word lost, added or moved fails as surely as a wrong one.
    EXPECT_EQ(CommandLine::argumentsForQt(GetParam().given), GetParam().forQt);
}

// The split is at the first equals sign only: "-plugin=evdevtouch:/dev/input/event0=x" gives
// "-plugin" and "evdevtouch:/dev/input/event0=x". A split option also comes out with a single
// dash, as "--display=:1" becomes "-display" and ":1". Words that are not an option of Qt's with a
// value stay as they are: "--lang=fr" is the game's, "-reverse" takes no value, and "display=:1"
// has no dash.
INSTANTIATE_TEST_SUITE_P(
    Lines, GivingQtItsOptions,
    ::testing::Values(
        ForQt{"nothing of Qt's",
              {"quartigiro", "--kiosk", "--lang=fr"},
              {"quartigiro", "--kiosk", "--lang=fr"}},
        ForQt{"--display=:1", {"quartigiro", "--display=:1"}, {"quartigiro", "-display", ":1"}},
        ForQt{"-platform=offscreen and -qwindowgeometry=600x500",
              {"quartigiro", "-platform=offscreen", "--qwindowgeometry=600x500+0+0"},
              {"quartigiro", "-platform", "offscreen", "-qwindowgeometry", "600x500+0+0"}},
        ForQt{"an empty value", {"quartigiro", "--display="}, {"quartigiro", "-display", ""}},
        ForQt{"a value with =",
              {"quartigiro", "-plugin=evdevtouch:/dev/input/event0=x"},
              {"quartigiro", "-plugin", "evdevtouch:/dev/input/event0=x"}},
        ForQt{"already apart", {"quartigiro", "-display", ":1"}, {"quartigiro", "-display", ":1"}},
        ForQt{"an option of Qt's that takes no value",
              {"quartigiro", "-reverse=1"},
              {"quartigiro", "-reverse=1"}},
        ForQt{"a stray word with =", {"quartigiro", "display=:1"}, {"quartigiro", "display=:1"}}));

// QUARTIGIRO_VERSION must be a string literal, because it is joined to its neighbours at compile
// time. The line break at the end is part of the expected text.
TEST(CommandLineTest, VersionIsTheProjectsVersion) {
    EXPECT_EQ(CommandLine::read({QStringLiteral("quartigiro"), QStringLiteral("--version")}).text(),
              QStringLiteral("quartigiro " QUARTIGIRO_VERSION "\n"));
}

}  // namespace
}  // namespace quartigiro
