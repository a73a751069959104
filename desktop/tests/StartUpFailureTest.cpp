// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>

#include "Language.h"
#include "StartUpFailure.h"
#include "Translation.h"

namespace quartigiro {
namespace {

// Checks the one line the game prints when it cannot open a display. Table rows hand
// startFailureLine facts built in place and a list of installed platform plugins, and compare the
// whole line; further tests let StartUpFacts::of gather the facts from an argument array and the
// environment. The language in use and the environment are state of the whole process, so a test
// that changes either puts it back before it ends. The other expected lines are Italian and would
// fail if English were left on.
struct FailureCase {
    // Says what the case is about; it is printed when the case fails and takes no part in the
    // comparison.
    const char* what;
    StartUpFacts facts;
    QStringList installed;
    const char* line;
    // GoogleTest finds this operator by the argument's type and prints the label with it;
    // otherwise it would fall back to dumping the object's bytes.
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
        return out << c.what;
    }
};

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartUpFailure, SaysInOneLineWhatWasTriedOrWhatIsMissing) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(startFailureLine(QStringLiteral("quartigiro"), c.facts, c.installed).toStdString(),
              c.line);
}

// No entry is plain "wayland": the Wayland plugins carry a suffix, so a request for "wayland" has
// to be matched by kind and not by equality.
const QStringList kDebian{"xcb", "wayland-egl", "wayland-generic", "offscreen", "eglfs"};

// The facts are, in order, the platforms asked for, the X11 display, the Wayland display, whether
// the session is a Wayland one, and whether the display came from -display. Control characters are
// expected as \x and two hex digits, so a new line becomes \x0a and the message stays one line.
// The labels hold spaces and commas, which a test's name may not, so the cases are named by index.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFailure,
    ::testing::Values(
        FailureCase{"no X server where DISPLAY says",
                    {{}, ":99", {}, false},
                    kDebian,
                    "quartigiro: nessuno schermo disponibile (provati: un server X11 su DISPLAY "
                    "\":99\")"},
        FailureCase{"no compositor in a Wayland session, and no X server either",
                    {{}, {}, "wayland-0", true},
                    kDebian,
                    "quartigiro: nessuno schermo disponibile (provati: un compositor Wayland su "
                    "WAYLAND_DISPLAY \"wayland-0\", poi un server X11 (DISPLAY non impostato))"},
        FailureCase{"Wayland asked for, served by a plugin of its kind",
                    {{"wayland"}, ":0", {}, false},
                    {"wayland-generic"},
                    "quartigiro: nessuno schermo disponibile (provati: un compositor Wayland "
                    "(WAYLAND_DISPLAY non impostato))"},
        FailureCase{"another platform asked for, installed",
                    {{"eglfs"}, {}, {}, false},
                    kDebian,
                    "quartigiro: nessuno schermo disponibile (provati: lo schermo \"eglfs\")"},
        FailureCase{"a platform asked for that is not installed",
                    {{"no-such-platform"}, ":0", {}, false},
                    kDebian,
                    "quartigiro: impossibile avviare la grafica (manca il supporto per "
                    "\"no-such-platform\")"},
        FailureCase{"no X server where -display says, which wins over DISPLAY",
                    {{}, ":999", {}, false, true},
                    kDebian,
                    "quartigiro: nessuno schermo disponibile (provati: un server X11 su -display "
                    "\":999\")"},
        FailureCase{"a display named with a terminal's escape, shown safely",
                    {{}, "\x1b]0;pwned\x07", {}, false},
                    kDebian,
                    "quartigiro: nessuno schermo disponibile (provati: un server X11 su DISPLAY "
                    "\"\\x1b]0;pwned\\x07\")"},
        FailureCase{"a platform asked for with a new line in its name, shown in one line",
                    {{"a\nquartigiro: b"}, {}, {}, false},
                    kDebian,
                    "quartigiro: impossibile avviare la grafica (manca il supporto per "
                    "\"a\\x0aquartigiro: b\")"},
        FailureCase{"no X11 support installed",
                    {{}, ":0", {}, false},
                    {"offscreen"},
                    "quartigiro: impossibile avviare la grafica (manca il supporto per \"xcb\")"}),
    [](const auto& test) { return std::to_string(test.index); });

// Compares just the start of the line, since what was tried is covered by the table.
TEST(StartUpFailureLine, StartsWithTheNameOfTheProgramItIsGiven) {
    const StartUpFacts noDisplay{{}, {}, {}, false};
    EXPECT_TRUE(startFailureLine(QStringLiteral("another-game"), noDisplay, kDebian)
                    .startsWith(QLatin1String("another-game: nessuno schermo disponibile")));
}

// The line is said in the language the game plays in, every part of it.
TEST(StartUpFailureLine, IsSaidInTheLanguageInUse) {
    Translation::use(QStringLiteral("en"));
    const QString line =
        startFailureLine(QStringLiteral("quartigiro"), {{}, {}, "wayland-0", true}, kDebian);
    // The line is already built in English, so the design's language can come back before the
    // comparison.
    Translation::use(QString::fromLatin1(kDesignLanguage));
    EXPECT_EQ(line.toStdString(),
              "quartigiro: cannot open a display (tried a Wayland compositor at WAYLAND_DISPLAY "
              "\"wayland-0\", then an X11 server (DISPLAY not set))");
}

TEST(StartUpFacts, PlatformArgumentWinsOverTheEnvironmentAndOptionsAreDropped) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const char* const argv[] = {"quartigiro", "-platform", "wayland:option;offscreen"};
    // The value is split at semicolons and each part cut at its colon: "wayland:option;offscreen"
    // gives "wayland" and "offscreen".
    EXPECT_EQ(StartUpFacts::of(3, argv).asked, (QStringList{"wayland", "offscreen"}));
    // With a count of 1 only the program's name is read, so the same array now leaves the choice
    // to QT_QPA_PLATFORM.
    EXPECT_EQ(StartUpFacts::of(1, argv).asked, (QStringList{"xcb"}));
    qunsetenv("QT_QPA_PLATFORM");
}

TEST(StartUpFacts, DisplayArgumentWinsOverTheEnvironment) {
    qputenv("DISPLAY", ":0");
    const char* const argv[] = {"quartigiro", "--mute", "-display", ":999"};
    const StartUpFacts asked = StartUpFacts::of(4, argv);
    EXPECT_EQ(asked.display, QStringLiteral(":999"));
    EXPECT_TRUE(asked.displayAsked);
    // A count of 2 stops after "--mute", before -display, so the display comes from the
    // environment and displayAsked stays false.
    const StartUpFacts fromTheEnvironment = StartUpFacts::of(2, argv);
    EXPECT_EQ(fromTheEnvironment.display, QStringLiteral(":0"));
    EXPECT_FALSE(fromTheEnvironment.displayAsked);
    qunsetenv("DISPLAY");
}

}  // namespace
}  // namespace quartigiro
