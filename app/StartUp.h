// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

namespace quartigiro {

class Form1;

// Where a caller can look in on the start-up without changing it; the start-up benchmark marks
// its phases and watches for the first frame through these. Each may be left empty.
struct StartUpHooks {
    // The QApplication is built.
    std::function<void()> applicationBuilt;
    // The window is built and is about to be shown: it will be, this start is the game.
    std::function<void(Form1& window)> beforeShow;
    // The folder of the sound and voice modules, for a program that does not lie where the game
    // does; empty: the one installed beside the game.
    QString soundModules;
};

// The whole life of the program from main() on: Qt's set-up, the hand-over to a game already
// running in this desktop session, the window and the event loop. Returns main()'s exit status.
int runGame(int argc, char* argv[], const StartUpHooks& hooks = {});

}  // namespace quartigiro
