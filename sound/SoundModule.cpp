// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The sound module: the cue player and PulseAudio's client library, which the program loads only
// once its sounds are on (SoundAndVoice).
#include <QFile>
#include <array>

#include "CuePlayer.h"

extern "C" Q_DECL_EXPORT quartigiro::Worker* quartigiro_start_worker() {
    using quartigiro::kCues;
    std::array<QByteArray, kCues.size()> sounds;
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        QFile file(QStringLiteral(":/sounds/") + QLatin1String(quartigiro::fileOf(kCues.at(i))));
        if (file.open(QIODevice::ReadOnly)) {
            sounds.at(i) = file.readAll();
        }
    }
    return new quartigiro::CuePlayer(std::move(sounds));
}
