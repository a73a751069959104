// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace quartigiro {

// Rounds to the nearest integer, exact halves to the even neighbour (0.5 -> 0, 1.5 -> 2).
// Defined for |x| well inside the int range.
int roundHalfEven(double x);

// The direction drawn from r in [0, 1): 0 for r up to 0.25, 1 strictly between 0.25 and 0.75,
// 2 from 0.75. Only 1 is clockwise, so both directions come out half of the time.
std::int16_t drawSenso(double r);

// The start position drawn from r in [0, 1): 0..11, with 0 and 11 half as likely as 1..10.
std::int16_t drawPartenza(double r);

}  // namespace quartigiro
