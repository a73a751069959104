// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// From a drop to its sound: the game's window with its sounds on, a drop played from the keyboard
// every so often; prints "drop <steady-clock ns>" as each drop is made, for bench/run to set
// against the moment its sound reaches the sound server.
//
//   bench_sound [--drops N]
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "Form1.h"
#include "Settings.h"
#include "WindowHost.h"

namespace {

// Always the same question, so every drop one numeral on is a wrong one.
class FixedRandom final : public quartigiro::RandomSource {
public:
    void reseed() override {}
    double next() override { return 0.5; }
};

// Far enough apart that one drop's sound has ended before the next, so that bench/run hears each
// start apart.
constexpr int kDropSpacingMs = 1000;

}  // namespace

int main(int argc, char* argv[]) {
    int drops = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--drops") == 0) {
            drops = std::stoi(argv[i + 1]);
        }
    }
    QApplication app(argc, argv);
    FixedRandom random;
    quartigiro::Settings settings;
    quartigiro::WindowHost game(random, settings, QString());
    quartigiro::Form1& form = game.form();
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fputs("bench_sound: the window never became active\n", stderr);
        return 1;
    }
    // The sounds start after the first frame; the cue player connects to the server and uploads
    // the cues in the meantime.
    QTest::qWait(kDropSpacingMs);
    for (int i = 0; i < drops; ++i) {
        // GIOCA, from the keyboard: the window's first Tab and the dial's next Tab lead to it.
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QTest::keyClick(form.windowHandle(), Qt::Key_Right);
        const auto at = std::chrono::steady_clock::now().time_since_epoch();
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        std::printf("drop %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(at).count()));
        std::fflush(stdout);
        QTest::qWait(kDropSpacingMs);
    }
    return 0;
}
