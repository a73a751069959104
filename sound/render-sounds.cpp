// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Makes the game's sounds at build time, as 16-bit PCM WAV files, the format every sound library
// reads: render_sounds <folder>. Each is a few notes of sine tones with a soft attack and decay,
// well under a second long and no louder than its peak below (-6 dBFS at most), so that a room of
// twenty machines stays bearable.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "Cue.h"

namespace {

constexpr int kRate = 44100;

struct Note {
    double start;      // seconds
    double length;     // seconds
    double frequency;  // Hz at the start
    double glideTo;    // Hz at the end; the same as `frequency` for a held note
    double attack;     // seconds to full level: a short one is bright, a long one gentle
    double overtone;   // level of the second harmonic over the first: 0 for a pure, soft tone
};

struct Sound {
    std::vector<Note> notes;
    double peakDb;  // the loudest sample, in dB below full scale
};

Sound soundOf(quartigiro::Cue cue) {
    switch (cue) {
        case quartigiro::Cue::Right:
            // A rising major sixth, C6 to A6, struck like a small bell.
            return {{{0.0, 0.16, 1046.5, 1046.5, 0.004, 0.25},
                     {0.09, 0.24, 1760.0, 1760.0, 0.004, 0.2}},
                    -8.0};
        case quartigiro::Cue::Wrong:
            // A falling minor third, G4 to E4, pure and slow to start: "try again", not "no".
            return {{{0.0, 0.20, 392.0, 392.0, 0.03, 0.0}, {0.16, 0.30, 329.6, 329.6, 0.03, 0.0}},
                    -10.0};
        case quartigiro::Cue::PutBack:
            // A soft slide down, as the sun goes home.
            return {{{0.0, 0.26, 587.3, 440.0, 0.02, 0.0}}, -12.0};
    }
    return {};
}

std::vector<double> render(const Sound& sound) {
    double end = 0;
    for (const Note& note : sound.notes) {
        end = std::max(end, note.start + note.length);
    }
    std::vector<double> samples(static_cast<std::size_t>(std::ceil(end * kRate)), 0.0);
    for (const Note& note : sound.notes) {
        const auto first = static_cast<std::size_t>(note.start * kRate);
        const auto count = static_cast<std::size_t>(note.length * kRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double frequency =
                note.frequency + (note.glideTo - note.frequency) * t / note.length;
            phase += 2 * std::numbers::pi * frequency / kRate;
            const double rise = std::min(1.0, t / note.attack);
            // Dies away, and reaches silence at the note's end so that nothing clicks.
            const double fall = std::exp(-4.0 * t / note.length) * (1.0 - t / note.length);
            samples[first + i] +=
                rise * fall * (std::sin(phase) + note.overtone * std::sin(2 * phase));
        }
    }
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    const double scale = std::pow(10.0, sound.peakDb / 20.0) / loudest;
    for (double& s : samples) {
        s *= scale;
    }
    return samples;
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

bool writeWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);         // the size of the format chunk
    put(out, 1, 2);          // PCM
    put(out, 1, 2);          // mono
    put(out, kRate, 4);      // samples per second
    put(out, kRate * 2, 4);  // bytes per second
    put(out, 2, 2);          // bytes per frame
    put(out, 16, 2);         // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: render_sounds <folder>\n", stderr);
        return 2;
    }
    for (const quartigiro::Cue cue : quartigiro::kCues) {
        const std::string path = std::string(argv[1]) + '/' + quartigiro::fileOf(cue);
        if (!writeWav(path, render(soundOf(cue)))) {
            std::fprintf(stderr, "render_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
