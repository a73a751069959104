// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quartigiro {

// The longest an echoed value is shown, in characters, "…" included: a line on a terminal stays
// readable with it.
inline constexpr qsizetype kEchoedLength = 80;

// A value the game was handed and names in one of its lines (an argument, a variable, a line of a
// settings file, a path), as it may be printed: every control or format character (an escape that
// would retitle or clear a terminal, a new line that would forge a second line, a bidirectional
// override that would reorder it) is shown as \xNN or \uNNNN, and a value longer than
// kEchoedLength is cut there with "…". A plain value comes back as it was.
QString echoed(const QString& value);

}  // namespace quartigiro
