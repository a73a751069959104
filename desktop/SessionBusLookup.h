#pragma once

#include <QString>

namespace quartigiro {

// Whether a D-Bus client would find a session bus already running, as libdbus looks for one: the
// address in DBUS_SESSION_BUS_ADDRESS, else the socket $XDG_RUNTIME_DIR/bus. Where neither is
// there libdbus does not give up but launches a bus of its own (dbus-launch, through the X
// display), forking while the program's other threads run; a start that finds no bus here never
// asks libdbus at all. An address that itself asks for a launch ("autolaunch:") counts as none.
bool sessionBusCanBeFound(const QString& address, const QString& runtimeDir);

// The same for this process's environment.
bool sessionBusCanBeFound();

}  // namespace quartigiro
