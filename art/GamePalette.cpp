// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "GamePalette.h"

#include <QtGlobal>

namespace quartigiro {

namespace {

// The colours of a classic desktop on the window's pale green: black text and lines, white and
// grey edges for the 3D borders.
QColor colourOf(QPalette::ColorRole role) {
    switch (role) {
        case QPalette::Window:
            return colour::kWindow;
        case QPalette::WindowText:
        case QPalette::Text:
        case QPalette::ButtonText:
        case QPalette::ToolTipText:
        case QPalette::Shadow:
            return Qt::black;
        case QPalette::Base:
        case QPalette::Light:
        case QPalette::BrightText:
        case QPalette::HighlightedText:
            return Qt::white;
        case QPalette::Button:
            return {192, 192, 192};
        case QPalette::Midlight:
            return {223, 223, 223};
        case QPalette::Mid:
            return {160, 160, 160};
        case QPalette::Dark:
        case QPalette::PlaceholderText:
            return {128, 128, 128};
        case QPalette::AlternateBase:
            return {240, 240, 240};
        case QPalette::ToolTipBase:
            return {255, 255, 225};
        case QPalette::Highlight:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QPalette::Accent:
#endif
            return {0, 0, 128};
        case QPalette::Link:
            return {0, 0, 255};
        case QPalette::LinkVisited:
            return {128, 0, 128};
        case QPalette::NoRole:
        case QPalette::NColorRoles:
            break;
    }
    // No switch default: a role that a newer Qt adds fails the build until it has a colour here.
    return Qt::black;
}

}  // namespace

QPalette gamePalette() {
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = static_cast<QPalette::ColorRole>(r);
        if (role == QPalette::NoRole) {
            continue;
        }
        palette.setColor(role, colourOf(role));
    }
    // Nothing in the window is ever disabled; should something be, its text greys out as on
    // any desktop.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, colourOf(QPalette::Dark));
    }
    return palette;
}

}  // namespace quartigiro
