#include <gtest/gtest.h>

#include <ostream>

#include "StartUpFailure.h"

namespace quartigiro {
namespace {

struct FailureCase {
    const char* what;
    StartUpFacts facts;
    QStringList installed;
    const char* line;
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

const QStringList kDebian{"xcb", "wayland-egl", "wayland-generic", "offscreen", "eglfs"};

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFailure,
    ::testing::Values(
        FailureCase{"no X server where DISPLAY says",
                    {{}, ":99", {}, false},
                    kDebian,
                    "quartigiro: cannot open a display (tried an X11 server at DISPLAY \":99\"): "
                    "nessuno schermo disponibile"},
        FailureCase{"no compositor in a Wayland session, and no X server either",
                    {{}, {}, "wayland-0", true},
                    kDebian,
                    "quartigiro: cannot open a display (tried a Wayland compositor at "
                    "WAYLAND_DISPLAY \"wayland-0\", then an X11 server (DISPLAY not set)): "
                    "nessuno schermo disponibile"},
        FailureCase{"Wayland asked for, served by a plugin of its kind",
                    {{"wayland"}, ":0", {}, false},
                    {"wayland-generic"},
                    "quartigiro: cannot open a display (tried a Wayland compositor "
                    "(WAYLAND_DISPLAY not set)): nessuno schermo disponibile"},
        FailureCase{"another platform asked for, installed",
                    {{"eglfs"}, {}, {}, false},
                    kDebian,
                    "quartigiro: cannot open a display (tried the \"eglfs\" display): nessuno "
                    "schermo disponibile"},
        FailureCase{"a platform asked for that is not installed",
                    {{"no-such-platform"}, ":0", {}, false},
                    kDebian,
                    "quartigiro: cannot start the graphical interface (no support for "
                    "\"no-such-platform\" is installed): impossibile avviare la grafica"},
        FailureCase{"no X11 support installed",
                    {{}, ":0", {}, false},
                    {"offscreen"},
                    "quartigiro: cannot start the graphical interface (no support for \"xcb\" is "
                    "installed): impossibile avviare la grafica"}),
    [](const auto& test) { return std::to_string(test.index); });

TEST(StartUpFailureLine, StartsWithTheNameOfTheProgramItIsGiven) {
    const StartUpFacts noDisplay{{}, {}, {}, false};
    EXPECT_TRUE(startFailureLine(QStringLiteral("another-game"), noDisplay, kDebian)
                    .startsWith(QLatin1String("another-game: cannot open a display")));
}

TEST(StartUpFacts, PlatformArgumentWinsOverTheEnvironmentAndOptionsAreDropped) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const char* const argv[] = {"quartigiro", "-platform", "wayland:option;offscreen"};
    EXPECT_EQ(StartUpFacts::of(3, argv).asked, (QStringList{"wayland", "offscreen"}));
    EXPECT_EQ(StartUpFacts::of(1, argv).asked, (QStringList{"xcb"}));
    qunsetenv("QT_QPA_PLATFORM");
}

}  // namespace
}  // namespace quartigiro
