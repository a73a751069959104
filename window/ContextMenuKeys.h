// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <array>

namespace quartigiro {

// The keys desktops open a context menu with: the Menu key and Shift+F10.
inline const std::array<QKeySequence, 2> kContextMenuKeys{QKeySequence(Qt::Key_Menu),
                                                          QKeySequence(Qt::SHIFT | Qt::Key_F10)};

}  // namespace quartigiro
