# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

"""What a recording of the sound server's null sink heard: 16-bit mono PCM at 44100 Hz, cut into
the sounds it holds (stretches louder than the noise floor, apart by at least a gap of silence)."""

import array
import math

RATE = 44100
# Samples quieter than this are silence: about -60 dBFS.
FLOOR = 32
# Two sounds are apart when at least this much silence lies between them: more than a busy
# machine's gap in the middle of one sound (a stream running dry for a moment).
GAP = int(0.25 * RATE)


class Clip:
    """One sound in the recording."""

    def __init__(self, samples, start):
        self.start = start / RATE  # seconds from the start of the recording
        self.length = len(samples) / RATE
        peak = max(abs(s) for s in samples)
        self.peak_db = 20 * math.log10(max(peak, 1) / 32768)
        # A pure tone crosses zero twice a period: a rough pitch, enough to tell a bright cue
        # from a low one.
        crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
        self.pitch = crossings / 2 / self.length

    def kind(self):
        """Which of the game's cues this sounds like, by pitch and length."""
        if self.length > 0.7:
            return "speech"
        if self.pitch > 900:
            return "right"
        if self.pitch < 430:
            return "wrong"
        return "put-back"

    def __repr__(self):
        return (f"{self.kind()}: {self.length:.2f} s at {self.start:.2f} s, peak "
                f"{self.peak_db:.1f} dBFS, about {self.pitch:.0f} Hz")


def samples_of(path):
    data = array.array("h")
    with open(path, "rb") as file:
        raw = file.read()
    data.frombytes(raw[: len(raw) // 2 * 2])
    return data


def clips(path, ended=True):
    """The sounds in the recording at `path`. With `ended`, only those followed by a gap of
    silence already, so a sound still coming in is not cut short."""
    data = samples_of(path)
    found = []
    start = None
    quiet = 0
    for i, sample in enumerate(data):
        if abs(sample) > FLOOR:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet >= GAP:
                found.append(Clip(data[start:i - quiet + 1], start))
                start = None
    if start is not None and not ended:
        found.append(Clip(data[start:], start))
    return found


if __name__ == "__main__":
    import sys
    for clip in clips(sys.argv[1], ended=False):
        print(clip)
