// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The start-up baseline: the least a Qt Widgets program does to show a window of the game's
// client size.
//
//   bench_empty_window            the empty window
//   bench_empty_window --label    the same with one line of text in it, so bench/run can tell
//                                 what any text costs (the font database) from the rest
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "FirstFrameProbe.h"

int main(int argc, char* argv[]) {
    quartigiro::bench::mark("main");
    QApplication app(argc, argv);
    quartigiro::bench::mark("app");
    QWidget window;
    window.resize(544, 481);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("PUNTEGGIO"), &window);
        label->move(8, 8);
    }
    quartigiro::bench::mark("window");
    quartigiro::bench::quitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
