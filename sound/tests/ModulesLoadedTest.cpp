// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What the program loads for its sounds and voice: nothing for what is off, and for what is on,
// only that side's module and its client library.
#include <gtest/gtest.h>

#include <QFile>

#include "SoundAndVoice.h"

namespace quartigiro {
namespace {

bool loaded(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(SoundAndVoiceTest, LoadsNothingForWhatIsOffAndOnlyItsOwnLibraryForEachSideSwitchedOn) {
    // No sound server and no speech service to reach: the workers stay silent.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quartigiro-test");
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/quartigiro-test");
    SoundAndVoice output(QStringLiteral(SOUND_MODULES), false, false, {});
    output.play(Cue::Right);
    output.say(QStringLiteral("Giusto!"));
    for (const char* library :
         {"quartigiro-sound.so", "libpulse.so", "quartigiro-voice.so", "libspeechd.so"}) {
        EXPECT_FALSE(loaded(library)) << library << " with sounds and voice off";
    }

    output.setVoiceOn(true);
    EXPECT_TRUE(loaded("libspeechd.so"));
    EXPECT_FALSE(loaded("libpulse.so")) << "with the voice on and sounds off";

    output.setSoundsOn(true);
    EXPECT_TRUE(loaded("libpulse.so"));
    output.play(Cue::Right);
    EXPECT_TRUE(output.end());
}

}  // namespace
}  // namespace quartigiro
