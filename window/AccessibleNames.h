// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include "Form1Controls.h"
#include "GameHost.h"

namespace quartigiro {

// What a screen reader calls each control of the window that has no caption of its own, or a
// caption that says too little alone: the dial and its keys, the pictures, and the counters,
// whose names say what they count and follow their numbers; in the language in use.
class AccessibleNames : public QObject {
    Q_OBJECT

public:
    // Names the controls now, again in each new language, and the counters again whenever the
    // game changes. Both must outlive this.
    AccessibleNames(const Form1Controls& controls, GameHost& host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameControls();
    void nameCounters();

    const Form1Controls& controls_;
    // The window whose change of language renames the controls; compared, never read, as its
    // controls may be gone while it is taken down.
    const QObject* window_;
    const Game& game_;
};

}  // namespace quartigiro
