// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace quartigiro {

// How the graphical interface was to start, as the program can tell for itself before Qt
// starts: which platforms were asked for and where the display servers are said to be.
struct StartUpFacts {
    // The platforms asked for with -platform or QT_QPA_PLATFORM, in the order Qt tries them,
    // without their options; empty when none was.
    QStringList asked;
    QString display;              // where an X11 server is looked for: -display's, else DISPLAY
    QString waylandDisplay;       // WAYLAND_DISPLAY, where a Wayland compositor is looked for
    bool waylandSession = false;  // XDG_SESSION_TYPE says this is a Wayland session
    bool displayAsked = false;    // `display` is the one -display named

    // The facts of this process: its arguments and environment.
    static StartUpFacts of(int argc, const char* const* argv);
};

// The names of the platform plugins found in Qt's plugin folders ("xcb", "wayland-egl", ...).
QStringList installedPlatforms();

// One line for a person who has never heard of platform plugins, for when Qt could not start
// its platform: which display servers were tried and where, or which support is missing. It
// starts with `programName`, as a command's messages do.
QString startFailureLine(const QString& programName, const StartUpFacts& facts,
                         const QStringList& installed);

// Qt ends the program with abort() when it cannot start its platform: a core dump and a page
// meant for developers. Called before the QApplication is built, this holds what Qt says while
// it starts and, should it fail, ends the program with startFailureLine() and status 1.
// `argv` is read now, before Qt takes its own arguments out of it; `programName` starts the line.
void holdStartUpMessages(const QString& programName, int argc, const char* const* argv);
// Called once the QApplication is built: shows what was held, as Qt would have.
void releaseStartUpMessages();

}  // namespace quartigiro
