// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

// The state of every element of the window that the game logic reads or changes. The view only
// draws this model; the rules and the drag handlers only change it. No toolkit type appears here.

#include <array>
#include <cstdint>
#include <string>

namespace quartigiro {

// Positions 0..11 run clockwise from the top: 0 is the numeral 12, k is the numeral k.
inline constexpr int kPositions = 12;

// The numeral printed at position k (0..11): 12 for 0, k otherwise.
constexpr int numeralAt(int position) {
    return position == 0 ? 12 : position;
}

// Which picture a sun carries as its drag icon; during a drag it is also the pointer.
enum class DragIcon : std::uint8_t { Sun, Cloud };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// A point in pixels of the dial's client area, origin at its top-left corner. Hand ends take
// fractional values when a drag position over a numeral is converted from twips.
struct DialPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(DialPoint, DialPoint) = default;
};

// A point in the window's client area, in logical pixels, origin at its top-left corner.
struct WindowPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(WindowPoint, WindowPoint) = default;
};

// An offset in twips (1440 to the inch, 15 to the pixel at the design density), as a numeral
// target reports where the pointer is over it.
struct TwipsPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(TwipsPoint, TwipsPoint) = default;
};

// The centre of the dial: the fixed end of both hands.
inline constexpr DialPoint kDialCentre{160, 168};

// A picture that may be shown or hidden (faces, direction pictures).
struct Picture {
    bool visible = false;
    friend constexpr bool operator==(Picture, Picture) = default;
};

// A 32 x 32 picture on the dial: the suns Image1(k) and the corner pictures Image2, Image3.
// Left and Top never change; the rules show, hide and arm them.
struct DialPicture {
    bool visible = true;
    bool automaticDrag = false;
    DragIcon dragIcon = DragIcon::Sun;
    int left = 0;
    int top = 0;
    friend constexpr bool operator==(DialPicture, DialPicture) = default;
};

// A hand-end marker Label1(k): only its Left and Top are read, as the place a hand points to.
// Start-up hides the markers and nothing shows them again, so they are never drawn.
struct Marker {
    bool visible = true;
    int left = 0;
    int top = 0;

    // Where a hand pointing at this marker ends: its top-left corner, not its middle.
    constexpr DialPoint place() const {
        return {static_cast<float>(left), static_cast<float>(top)};
    }
    friend constexpr bool operator==(Marker, Marker) = default;
};

// A numeral drop target (lbl12, lbl1 .. lbl11): present but never drawn; it only catches drops.
struct NumeralTarget {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(NumeralTarget, NumeralTarget) = default;
};

// A hand drawn from the dial centre to its free end (X2, Y2).
struct Hand {
    bool visible = false;
    DialPoint end;
    friend constexpr bool operator==(Hand, Hand) = default;
};

struct Label {
    std::string caption;
    friend bool operator==(const Label&, const Label&) = default;
};

struct LinkLabel {
    std::string caption;
    Rgb foreColor = kBlue;
    bool bold = false;
    friend bool operator==(const LinkLabel&, const LinkLabel&) = default;
};

// A default-constructed model is the window as designed, before start-up hides the suns and
// the markers.
struct ElementModel {
    ElementModel();

    std::array<DialPicture, kPositions> Image1;  // the suns, indexed by position
    DialPicture Image2;                          // corner cloud: holds the cloud drag icon
    DialPicture Image3;                          // corner sun: holds the sun drag icon
    std::array<Marker, kPositions> Label1;
    // Indexed by position, so numeralTargets[0] is lbl12 and numeralTargets[k] is lblk.
    std::array<NumeralTarget, kPositions> numeralTargets;

    Hand lnLunga;  // red hand, to the start numeral
    Hand lnDopo;   // green hand, follows the drag and points to the right answer

    Picture imgHappy;
    Picture imgNo;
    Picture imgOrario;
    Picture imgAnti;

    Label lblTenta{"0"};
    Label lblPunti{"0"};
    Label lblHelp;
    LinkLabel lblSito;

    friend bool operator==(const ElementModel&, const ElementModel&) = default;
};

}  // namespace quartigiro
