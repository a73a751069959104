// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Echo.h"
#include "Environment.h"
#include "KioskScale.h"
#include "Translation.h"

namespace quartigiro {

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char kFontDpi[] = "QT_FONT_DPI";

// What a window that is not a kiosk's may take of the screen's free area: a window manager's frame,
// whose size is known only once it has framed the window, takes a few dozen pixels of it.
constexpr double kRoomForAFrame = 0.95;

// The smallest scale ever set: a hundredth, so that a screen measured at an extreme scale never
// gets a scale of 0, which Qt would take for none.
constexpr double kSmallestSetScale = 0.01;

void say(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

bool playable(const char* variable, const QString& value) {
    if (qstrcmp(variable, kScaleFactor) == 0) {
        return playableScale(value).has_value();
    }
    if (qstrcmp(variable, kScreenScaleFactors) == 0) {
        return playableScreenScales(value);
    }
    return playableFontDpi(value).has_value();
}

struct MeasuredScreen {
    QSizeF size;
    QRectF available;
};

// The primary screen in logical pixels as Qt shows it with the arguments and the environment as
// they are now, from a start of Qt's platform of its own.
std::optional<MeasuredScreen> measurePrimaryScreen(int argc, char* argv[]) {
    std::optional<MeasuredScreen> measured;
    {
        // The game's real start must still find the launch's tokens this start takes.
        const Environment::LaunchTokensKept tokens;
        // The measuring start asks the desktop's portal nothing: Qt 6.5 and later ask it as the
        // platform starts and free the question only when its answer comes, after this start is
        // gone.
        const Environment::Scoped noPortal("QT_NO_XDG_DESKTOP_PORTAL", "1");
        // Qt takes its own options out of the arguments it is given: a copy, for the real start.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication measuring(count, arguments.data());
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            measured = MeasuredScreen{primary->size(), primary->availableGeometry()};
        }
    }
    if (measured && (measured->size.isEmpty() || measured->available.isEmpty())) {
        return std::nullopt;
    }
    return measured;
}

// Where -qwindowgeometry's value is in `argv`, as Qt reads it (CommandLine::argumentsForQt has
// made it the next word); -1 where it is not given.
int geometryIn(int argc, char* argv[]) {
    int at = -1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-qwindowgeometry") == 0 ||
            qstrcmp(argv[i], "--qwindowgeometry") == 0) {
            at = i + 1;
        }
    }
    return at;
}

// The scale the design is drawn at, as QT_SCALE_FACTOR sets it (Qt's own 1 where it does not).
double presentScale() {
    return playableScale(qEnvironmentVariable(kScaleFactor)).value_or(1.0);
}

}  // namespace

std::optional<double> playableScale(const QString& text) {
    bool ok = false;
    const double scale = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale < kSmallestScale || scale > kLargestScale) {
        return std::nullopt;
    }
    return scale;
}

bool playableScreenScales(const QString& text) {
    const QStringList entries = text.split(u';', Qt::SkipEmptyParts);
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return playableScale(e.section(u'=', -1)).has_value();
    });
}

std::optional<int> playableFontDpi(const QString& text) {
    bool ok = false;
    const int dpi = text.trimmed().toInt(&ok);
    if (!ok || dpi < kSmallestFontDpi || dpi > kLargestFontDpi) {
        return std::nullopt;
    }
    return dpi;
}

std::optional<QString> geometryWithin(const QString& geometry, const QRect& available,
                                      QSize smallest) {
    static const QRegularExpression kGeometry(
        QStringLiteral("^(?:(\\d+)[xX](\\d+))?(?:([+-])(\\d+)([+-])(\\d+))?$"));
    const QRegularExpressionMatch parts = kGeometry.match(geometry.trimmed());
    if (!parts.hasMatch() || available.isEmpty()) {
        return std::nullopt;
    }
    const bool sized = parts.hasCaptured(1);
    const bool placed = parts.hasCaptured(3);
    // A number of any length is a number of pixels: one past what an int holds is as far off the
    // screen as 2^30.
    const auto number = [&parts](int part) {
        constexpr qlonglong kFarOff = 1LL << 30;
        bool ok = false;
        const qlonglong value = parts.captured(part).toLongLong(&ok);
        return static_cast<int>(ok ? std::min(value, kFarOff) : kFarOff);
    };
    QSize size = sized ? QSize(number(1), number(2)) : QSize();
    bool changed = false;
    if (sized && (size.width() > available.width() || size.height() > available.height())) {
        size = size.boundedTo(available.size());
        changed = true;
    }
    QString within =
        sized ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) : QString();
    if (placed) {
        // Where the window's edges are, from the side each offset is counted from.
        const QSize extent =
            (sized ? size.expandedTo(smallest) : smallest).boundedTo(available.size());
        const int x = parts.captured(3) == u'+'
                          ? number(4)
                          : available.right() + 1 - number(4) - extent.width();
        const int y = parts.captured(5) == u'+'
                          ? number(6)
                          : available.bottom() + 1 - number(6) - extent.height();
        const int keptX = std::clamp(x, available.left(), available.right() - extent.width() + 1);
        const int keptY = std::clamp(y, available.top(), available.bottom() - extent.height() + 1);
        changed = changed || keptX != x || keptY != y;
        within += QStringLiteral("+%1+%2").arg(keptX).arg(keptY);
    }
    return changed ? std::optional<QString>(within) : std::nullopt;
}

void fitToScreen(int argc, char* argv[], QSize design, bool kiosk) {
    // The variables that ask for a scale, as NAME="value", for the line that says they were not
    // kept to.
    QStringList asked;
    for (const char* variable : {kScaleFactor, kScreenScaleFactors, kFontDpi}) {
        if (!qEnvironmentVariableIsSet(variable)) {
            continue;
        }
        const QString value = qEnvironmentVariable(variable);
        if (!playable(variable, value)) {
            say(translated("ScreenFit",
                           "quartigiro: %1=\"%2\" non è un valore valido; si gioca senza")
                    .arg(QLatin1String(variable), echoed(value)));
            Environment::unset(variable);
            continue;
        }
        asked << QStringLiteral("%1=\"%2\"").arg(QLatin1String(variable), echoed(value));
    }
    const int geometryAt = geometryIn(argc, argv);
    if (!kiosk && asked.isEmpty() && geometryAt < 0) {
        return;
    }
    const std::optional<MeasuredScreen> screen = measurePrimaryScreen(argc, argv);
    if (!screen) {
        return;
    }
    const double present = presentScale();
    double scale = present;
    if (kiosk) {
        scale = kioskScale(screen->size, design, present);
    } else if (!asked.isEmpty()) {
        const double fit = kioskScale(screen->available.size() * kRoomForAFrame, design, present);
        if (fit < present) {
            say(translated("ScreenFit",
                           "quartigiro: con %1 la finestra non sta nello schermo; si gioca alla "
                           "grandezza che ci sta")
                    .arg(asked.join(QLatin1String(", "))));
            scale = fit;
        }
    }
    scale = std::max(scale, kSmallestSetScale);
    if (scale != present) {
        Environment::set(kScaleFactor, QByteArray::number(scale, 'f', 2));
    }
    // A kiosk's window fills the screen whatever geometry was asked.
    if (geometryAt < 0 || kiosk) {
        return;
    }
    // The free area as the window will be placed on it, at the scale it is drawn at now, with room
    // for the frame.
    const double shrink = present / scale;
    const QRect available(QPointF(screen->available.topLeft() * shrink).toPoint(),
                          QSizeF(screen->available.size() * shrink * kRoomForAFrame).toSize());
    const QString given = QString::fromLocal8Bit(argv[geometryAt]);
    if (const std::optional<QString> within = geometryWithin(given, available, design)) {
        say(translated("ScreenFit",
                       "quartigiro: -qwindowgeometry \"%1\" non sta nello schermo; si gioca a "
                       "\"%2\"")
                .arg(echoed(given), *within));
        // Qt keeps the arguments it is given for the whole run.
        static QByteArray kept;
        kept = within->toLocal8Bit();
        argv[geometryAt] = kept.data();
    }
}

}  // namespace quartigiro
