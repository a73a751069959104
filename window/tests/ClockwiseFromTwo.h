// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

#include "WindowFixture.h"

// Window points a carry of the sun goes through, with the question "clockwise from 2" open: the
// sun sits on 2 and the answer is 5.
namespace quartigiro::testing::clockwise_from_two {

constexpr QPoint kStartSun = WindowFixture::onDial(272, 104);
constexpr QPoint kBareDial = WindowFixture::onDial(200, 120);
constexpr QPoint kNumeral5 = WindowFixture::onDial(224, 276);
constexpr QPoint kNumeral2 = WindowFixture::onDial(276, 108);  // under the start sun
constexpr QPoint kNumeral8 = WindowFixture::onDial(56, 228);
// The window's bare background, right of the dial.
constexpr QPoint kBackground{340, 300};

}  // namespace quartigiro::testing::clockwise_from_two
