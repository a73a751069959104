// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "Platform.h"

namespace quartigiro {
namespace {

// Runs each name through both isWaylandPlatform() and isX11Platform(), so that a name is one, the
// other or, like "offscreen" and the empty name, neither. The name streamed after a check tells
// which turn of the loop failed.
TEST(PlatformName, EveryWaylandPluginIsWaylandAndOnlyXcbIsX11) {
    for (const char* name : {"wayland", "wayland-egl", "wayland-generic"}) {
        EXPECT_TRUE(isWaylandPlatform(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(isX11Platform(QString::fromLatin1(name))) << name;
    }
    EXPECT_TRUE(isX11Platform(QStringLiteral("xcb")));
    EXPECT_FALSE(isWaylandPlatform(QStringLiteral("xcb")));
    for (const char* name : {"offscreen", "eglfs", ""}) {
        EXPECT_FALSE(isWaylandPlatform(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(isX11Platform(QString::fromLatin1(name))) << name;
    }
}

}  // namespace
}  // namespace quartigiro
