// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace quartigiro {

// Which display server a Qt platform plugin puts the window on, by the plugin's name. Qt names
// its X11 plugin "xcb" and its Wayland plugins "wayland", "wayland-egl", "wayland-generic"...;
// the name may be one asked for before Qt starts as well as the one it runs on.
bool isX11Platform(const QString& platformName);
bool isWaylandPlatform(const QString& platformName);

// The same for the running application's platform.
bool onX11();
bool onWayland();

}  // namespace quartigiro
