// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

namespace quartigiro {

// How far a sentence given to the voice got, as the speech service tells it: it began to be said;
// it ended, said to its end, cut off, or never said at all (no service, no voice of its language,
// a screen reader running, the voice off).
enum class Speech : std::uint8_t { Began, Ended };

// Told of each sentence by the number it was given with (from 1, never 0), on a thread of the
// voice's own. A sentence that a newer one replaced before it was said is told nothing more: only
// the newest matters to a caller.
using SpeechHeard = std::function<void(std::uint64_t sentence, Speech speech)>;

}  // namespace quartigiro
