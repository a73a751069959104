// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The game's start-up through the same runGame() as app/main.cpp, up to its first painted frame.
// The marks only read the clock, so they add nothing measurable.
#include "FirstFrameProbe.h"
#include "Form1.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
    quartigiro::bench::mark("main");
    quartigiro::StartUpHooks hooks;
    hooks.applicationBuilt = [] { quartigiro::bench::mark("app"); };
    hooks.beforeShow = [](quartigiro::Form1& window) {
        quartigiro::bench::mark("window");
        quartigiro::bench::quitAfterFirstFrame(window);
    };
    return quartigiro::runGame(argc, argv, hooks);
}
