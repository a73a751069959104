// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What the program loads for its sounds and voice: nothing for what is off, and for what is on,
// only that side's module and its client library.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <mutex>
#include <utility>
#include <vector>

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

// A scan that waits for the voice must hear that a sentence will never be said: it is told ended.
TEST(SoundAndVoiceTest, WithNoSpeechServiceTheNewestSentenceIsToldEndedAndNeverBegun) {
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/quartigiro-test");
    // Nor is one started for the test.
    qputenv("SPEECHD_CMD", "/bin/false");
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, Speech>> heard;
    SoundAndVoice output(QStringLiteral(SOUND_MODULES), false, true, {},
                         [&](std::uint64_t sentence, Speech speech) {
                             const std::lock_guard lock(mutex);
                             heard.emplace_back(sentence, speech);
                         });
    output.say(QStringLiteral("Il sole è sul 5."));
    const std::uint64_t newest = output.say(QStringLiteral("Senso orario"));
    ASSERT_NE(newest, 0U);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::lock_guard lock(mutex);
            return !heard.empty() && heard.back() == std::pair{newest, Speech::Ended};
        },
        20000));
    const std::lock_guard lock(mutex);
    for (const auto& [sentence, speech] : heard) {
        EXPECT_EQ(speech, Speech::Ended) << "sentence " << sentence << " began";
    }
    output.setVoiceOn(false);
    EXPECT_EQ(output.say(QStringLiteral("Giusto!")), 0U) << "no voice to tell of it";
    EXPECT_TRUE(output.end());
}

}  // namespace
}  // namespace quartigiro
