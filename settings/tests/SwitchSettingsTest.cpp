// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// How a child plays with switches, as a school's file and a user's own set it: the mode, and how
// long a scan that moves by itself stays on an item.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <ostream>
#include <vector>

#include "SettingsFolders.h"

namespace quartigiro {
namespace {

using namespace std::chrono_literals;

// One row: the two files, and what a single reading of them must give and print.
struct SwitchFiles {
    const char* name;
    const char* school;  // nullptr: no file
    const char* home;
    SwitchMode mode;
    // Converts from both 2s and 1500ms without a cast, so half seconds are held exactly.
    ScanInterval interval;
    const char* said;  // a pattern of the one line on stderr; nullptr: nothing said
    friend std::ostream& operator<<(std::ostream& out, const SwitchFiles& f) {
        return out << f.name;
    }
};

class ReadingSwitches : public SettingsFolders,
                        public ::testing::WithParamInterface<SwitchFiles> {};

TEST_P(ReadingSwitches, GivesTheModeAndTheIntervalOfTheMostImportantFileThatSetsThem) {
    const SwitchFiles& files = GetParam();
    for (const auto& [folder, text] :
         {std::pair{"school", files.school}, std::pair{"home", files.home}}) {
        // A nullptr leaves the folder without a file, which is not the same as an empty file.
        if (text != nullptr) {
            write(QLatin1String(folder), text);
        }
    }
    ::testing::internal::CaptureStderr();
    // Built inside the capture, since complaints about a value are printed while the files are
    // read.
    const Settings settings(paths());
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(settings.switchMode(), files.mode);
    EXPECT_EQ(settings.scanInterval(), files.interval);
    if (files.said == nullptr) {
        EXPECT_EQ(said, QString());
    } else {
        // Exactly one line end: a bad value is told of once, and nothing else is said with it.
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
        // A $ in the pattern also matches just before the final line end, so "vale 5$" fits "vale
        // 5" and the end of the line but not "vale 50".
        EXPECT_TRUE(said.contains(QRegularExpression(QString::fromUtf8(files.said))))
            << said.toStdString();
    }
}

// Each key is looked up by itself: a user with only switch=off still gets the school's 4 seconds.
// A number out of range is moved to the nearer bound, 10 to 5 s and 0.1 to 500 ms, while a value
// that cannot be understood, such as "slow" or "three", falls back to the school's. Both cases
// print a line; the bounds themselves, 0.5 and 5, print nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingSwitches,
    ::testing::Values(
        SwitchFiles{"no_file_no_switch_and_two_seconds", nullptr, nullptr, SwitchMode::Off, 2s,
                    nullptr},
        SwitchFiles{"a_school_sets_one_switch_for_every_user", "[General]\nswitch=one\n", nullptr,
                    SwitchMode::One, 2s, nullptr},
        SwitchFiles{"a_user_s_own_mode_and_interval_override_the_school_s",
                    "[General]\nswitch=one\nscan-interval=3\n",
                    "[General]\nswitch=two\nscan-interval=1.5\n", SwitchMode::Two, 1500ms, nullptr},
        SwitchFiles{"a_user_who_turns_switches_off_keeps_the_school_s_interval",
                    "[General]\nswitch=one\nscan-interval=4\n", "[General]\nswitch=off\n",
                    SwitchMode::Off, 4s, nullptr},
        SwitchFiles{"an_administrator_s_capitals_spaces_and_decimal_comma", nullptr,
                    "[General]\nswitch = One \nscan-interval = 2,5\n", SwitchMode::One, 2500ms,
                    nullptr},
        SwitchFiles{"the_bounds_themselves", "[General]\nscan-interval=0.5\n",
                    "[General]\nscan-interval=5\n", SwitchMode::Off, 5s, nullptr},
        SwitchFiles{"an_unknown_mode_gives_the_school_s", "[General]\nswitch=one\n",
                    "[General]\nswitch=three\n", SwitchMode::One, 2s,
                    "switch deve valere off, one o two"},
        SwitchFiles{"too_long_an_interval_is_the_longest", nullptr, "[General]\nscan-interval=10\n",
                    SwitchMode::Off, 5s,
                    "scan-interval deve essere un numero di secondi da 0.5 a 5; vale 5$"},
        SwitchFiles{"too_short_an_interval_is_the_shortest", nullptr,
                    "[General]\nscan-interval=0.1\n", SwitchMode::Off, 500ms,
                    "scan-interval .*; vale 0.5$"},
        SwitchFiles{"an_interval_that_is_no_number_gives_the_school_s",
                    "[General]\nscan-interval=4\n", "[General]\nscan-interval=slow\n",
                    SwitchMode::Off, 4s, "scan-interval .*; vale la scelta predefinita$"}));

using ChoosingSwitches = SettingsFolders;

TEST_F(ChoosingSwitches, WritesOnlyItsKeyAndIsReadBackInTheNextRun) {
    write(QStringLiteral("school"), "[General]\nswitch=one\nscan-interval=3\n");
    Settings settings(paths());
    std::vector<SwitchMode> modes;
    std::vector<ScanInterval> intervals;
    // Connected after the constructor, so the vectors hold only what the choices below cause and
    // not the values first read.
    QObject::connect(&settings, &Settings::switchModeChanged,
                     [&modes](SwitchMode mode) { modes.push_back(mode); });
    QObject::connect(&settings, &Settings::scanIntervalChanged,
                     [&intervals](ScanInterval interval) { intervals.push_back(interval); });
    settings.chooseSwitchMode(SwitchMode::Two);
    settings.chooseScanInterval(1500ms);
    // The same interval again: it must not be signalled a second time.
    settings.chooseScanInterval(1500ms);
    // The interval is written in seconds, 1500 ms as 1.5, the unit in which the files are read.
    // Both keys differ from the school's, and only these two are in the user's file.
    EXPECT_EQ(read(QStringLiteral("home")),
              QByteArray("[General]\nswitch=two\nscan-interval=1.5\n"));
    EXPECT_EQ(modes, std::vector{SwitchMode::Two});
    EXPECT_EQ(intervals, std::vector<ScanInterval>{1500ms}) << "told once";
    // Read while the first Settings is still alive, so both keys must already be on disk.
    const Settings next(paths());
    EXPECT_EQ(next.switchMode(), SwitchMode::Two);
    EXPECT_EQ(next.scanInterval(), 1500ms);
}

TEST_F(ChoosingSwitches, AnIntervalBeyondTheBoundsIsKeptAtTheBound) {
    Settings settings(paths());
    settings.chooseScanInterval(9s);
    EXPECT_EQ(settings.scanInterval(), 5s);
    // The value is bounded before it is saved: the file holds 5 and not 9, and the next reading
    // finds nothing to complain of.
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nscan-interval=5\n"));
}

TEST_F(ChoosingSwitches, TheCommandLinesModeHoldsForThisRunAndIsNeverSaved) {
    write(QStringLiteral("home"), "[General]\nswitch=two\n");
    Settings settings(paths());
    // The user's file says two, so a mode of one can come only from this call, and the unchanged
    // file shows that it was not saved.
    settings.setSwitchModeForThisRun(SwitchMode::One);
    EXPECT_EQ(settings.switchMode(), SwitchMode::One);
    EXPECT_EQ(read(QStringLiteral("home")), QByteArray("[General]\nswitch=two\n"));
}

}  // namespace
}  // namespace quartigiro
