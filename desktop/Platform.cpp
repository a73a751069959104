// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Platform.h"

#include <QGuiApplication>

namespace quartigiro {

// Matches Qt platform plugin names exactly for X11 and by prefix for Wayland.
bool isX11Platform(const QString& platformName) {
    return platformName == QLatin1String("xcb");
}

// The prefix lets "wayland-egl" through as well as "wayland".
bool isWaylandPlatform(const QString& platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

// False before a QGuiApplication exists, as the name is then empty.
bool onX11() {
    return isX11Platform(QGuiApplication::platformName());
}

bool onWayland() {
    return isWaylandPlatform(QGuiApplication::platformName());
}

}  // namespace quartigiro
