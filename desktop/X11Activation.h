// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QWidget;

namespace quartigiro {

// Brings a shown top-level window to the front on X11 for the launch named `startupId` (the
// DESKTOP_STARTUP_ID of a later start, in the freedesktop startup-notification format), and tells
// the launcher that this launch is complete, so its busy cursor stops. The launch's own time,
// the "_TIME" part of the id, goes with the request: window managers that guard against focus
// stealing accept it, where Qt's own request carries the time of the last event this process
// saw. Does nothing when the window is not on an X11 connection.
void activateOnX11(QWidget& window, const QByteArray& startupId);

}  // namespace quartigiro
