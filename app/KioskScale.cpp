// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KioskScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ScopedVariable.h"

namespace quartigiro {

namespace {

// Qt's platform plugins take these out of the environment as they start; the game's real start
// must still find them.
constexpr const char* kLaunchTokens[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

}  // namespace

double kioskScale(QSizeF screen, QSize design, double present) {
    const double fit = std::min(screen.width() / design.width(), screen.height() / design.height());
    // Hundredths: the logical screen then holds the design whole however Qt rounds.
    return std::floor(present * fit * 100.0) / 100.0;
}

void scaleForKiosk(int argc, char* argv[], QSize design) {
    std::vector<QByteArray> tokens;
    for (const char* name : kLaunchTokens) {
        tokens.push_back(qgetenv(name));
    }
    QSizeF screen;
    {
        // The measuring start asks the desktop's portal nothing: Qt 6.5 and later ask it as the
        // platform starts and free the question only when its answer comes, after this start is
        // gone.
        const ScopedVariable noPortal("QT_NO_XDG_DESKTOP_PORTAL", "1");
        // Qt takes its own options out of the arguments it is given: a copy, for the real start.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication measuring(count, arguments.data());
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            screen = primary->size();
        }
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isEmpty()) {
            qputenv(kLaunchTokens[i], tokens[i]);
        }
    }
    if (screen.isEmpty()) {
        return;
    }
    bool ok = false;
    const double present = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    const double scale = kioskScale(screen, design, ok && present > 0 ? present : 1.0);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'f', 2));
}

}  // namespace quartigiro
