// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include "Form1Controls.h"
#include "Game.h"

namespace quartigiro {

// What a screen reader calls each control of the window that has no caption of its own, or a
// caption that says too little alone: the dial and its keys, the pictures, and the counters,
// whose names say what they count and follow their numbers; in the language in use.
class AccessibleNames : public QObject {
    Q_OBJECT

public:
    // Names the controls now. Both must outlive this.
    AccessibleNames(const Form1Controls& controls, const Game& game, QObject* parent);

    // Every name, in the language now in use.
    void nameControls();
    // The counters' names, after every play: they follow the numbers shown.
    void nameCounters();

private:
    const Form1Controls& controls_;
    const Game& game_;
};

}  // namespace quartigiro
