// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The game's sounds as the build makes them: a format every sound library reads, short, and at a
// level a room of them can bear.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Cue.h"

namespace quartigiro {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Cue's own namespace,
// outside the unnamed one; failures then show the cue's file name.
void PrintTo(Cue cue, std::ostream* out) {
    *out << fileOf(cue);
}

namespace {

// Goes from the highest byte down, as WAV stores the lowest first: 44 AC 00 00 gives 0xAC44,
// 44100.
std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

class MadeSound : public ::testing::TestWithParam<Cue> {
protected:
    // A fatal failure here keeps the test body from running, so the tests can read the 44 header
    // bytes without checking the size again.
    void SetUp() override {
        QFile file(QStringLiteral(QUARTIGIRO_SOUNDS_DIR "/") + QLatin1String(fileOf(GetParam())));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        bytes_.assign(data.begin(), data.end());
        ASSERT_GE(bytes_.size(), 44u);
    }
    std::vector<unsigned char> bytes_;
};

TEST_P(MadeSound, IsMono16BitPcmWav) {
    EXPECT_EQ(std::string(bytes_.begin(), bytes_.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes_.begin() + 8, bytes_.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(little(bytes_, 20, 2), 1u) << "PCM";
    EXPECT_EQ(little(bytes_, 22, 2), 1u) << "channels";
    EXPECT_EQ(little(bytes_, 34, 2), 16u) << "bits per sample";
    EXPECT_EQ(little(bytes_, 40, 4), bytes_.size() - 44) << "data size";
}

TEST_P(MadeSound, IsWellUnderASecondAndPeaksNoHigherThanMinus6dBFS) {
    const std::uint32_t rate = little(bytes_, 24, 4);
    const std::size_t count = (bytes_.size() - 44) / 2;
    EXPECT_LT(static_cast<double>(count) / rate, 0.6);
    int loudest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The cast brings the sign back: bytes FF FF read as 65535 and become -1.
        const auto sample = static_cast<std::int16_t>(little(bytes_, 44 + 2 * i, 2));
        // Widened to int first, so that -32768 has an absolute value.
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    // Silence would pass the next check, its level being minus infinity.
    EXPECT_GT(loudest, 0);
    // The highest peak that passes is 16422.
    EXPECT_LE(20 * std::log10(loudest / 32768.0), -6.0);
}

INSTANTIATE_TEST_SUITE_P(Cues, MadeSound, ::testing::ValuesIn(kCues));

}  // namespace
}  // namespace quartigiro
