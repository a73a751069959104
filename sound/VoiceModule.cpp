// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The voice module: the speech client and speech-dispatcher's client library, which the program
// loads only once its voice is on (SoundAndVoice).
#include "SpeechClient.h"

extern "C" Q_DECL_EXPORT quartigiro::Worker* quartigiro_start_worker() {
    return new quartigiro::SpeechClient;
}
