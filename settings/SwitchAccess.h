// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quartigiro {

// How a child who cannot drag, hold a button or reach the arrows plays: with no switch (the
// mouse, a finger and the keys, as every player), with one switch (the game moves a highlight by
// itself and the switch chooses what is highlighted), or with two (one switch moves the
// highlight, the other chooses).
enum class SwitchMode : std::uint8_t { Off, One, Two };

inline constexpr std::array kSwitchModes{SwitchMode::Off, SwitchMode::One, SwitchMode::Two};

// The word for a mode in the settings file and on the command line.
constexpr const char* nameOf(SwitchMode mode) {
    switch (mode) {
        case SwitchMode::Off:
            return "off";
        case SwitchMode::One:
            return "one";
        case SwitchMode::Two:
            return "two";
    }
    return "";
}

// The mode a word names, in any case; none for any other word.
constexpr std::optional<SwitchMode> switchModeNamed(std::string_view word) {
    for (const SwitchMode mode : kSwitchModes) {
        const std::string_view name = nameOf(mode);
        if (std::equal(word.begin(), word.end(), name.begin(), name.end(), [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
            })) {
            return mode;
        }
    }
    return std::nullopt;
}

// The keys of the settings file: the mode, and how long the one-switch scan stays on an item.
inline constexpr const char* kSwitchKey = "switch";
inline constexpr const char* kScanIntervalKey = "scan-interval";

// How long a scan that moves by itself stays on each item, as a grown-up sets it for the child:
// long enough to press at the item wanted, short enough not to tire.
using ScanInterval = std::chrono::milliseconds;
inline constexpr ScanInterval kDefaultScanInterval{2000};
inline constexpr ScanInterval kShortestScanInterval{500};
inline constexpr ScanInterval kLongestScanInterval{5000};

constexpr ScanInterval boundedScanInterval(ScanInterval interval) {
    return std::clamp(interval, kShortestScanInterval, kLongestScanInterval);
}

}  // namespace quartigiro
