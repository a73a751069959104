// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

namespace quartigiro {

// What a grown-up can switch on or off.
enum class Choice { Sounds, Voice, Kiosk, TwoClicks };

inline constexpr std::array kChoices{Choice::Sounds, Choice::Voice, Choice::Kiosk,
                                     Choice::TwoClicks};

// The key of a choice in the settings file, as a school's administrator writes it.
constexpr const char* keyOf(Choice choice) {
    switch (choice) {
        case Choice::Sounds:
            return "sounds";
        case Choice::Voice:
            return "voice";
        case Choice::Kiosk:
            return "kiosk";
        case Choice::TwoClicks:
            return "two-clicks";
    }
    return "";
}

// What a game that nobody set up does: it sounds, and it does not speak unless asked, since a
// voice over a screen reader would talk over the child's own.
constexpr bool defaultOf(Choice choice) {
    return choice == Choice::Sounds;
}

}  // namespace quartigiro
