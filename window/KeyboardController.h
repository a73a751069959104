// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include "GameHost.h"
#include "KeyboardCarry.h"

namespace quartigiro {

class DialWidget;

// Keyboard play on the focused dial: Left and Right carry the sun anticlockwise and clockwise
// from numeral to numeral, Enter or Space drops it on the numeral it is over, Escape puts it
// back. The focus going from the dial to another control puts a carried sun back too, so it is
// never lost; what takes it away from the window is the CarryGuard's to judge.
class KeyboardController : public QObject {
    Q_OBJECT

public:
    // The host must outlive the controller.
    KeyboardController(GameHost& host, DialWidget* dial);

    bool isCarrying() const { return carry_.position().has_value(); }

    // Puts a carried sun back on its start, as Escape does.
    void putSunBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);
    void forget();

    GameHost& host_;
    DialWidget* dial_;
    KeyboardCarry carry_;
};

}  // namespace quartigiro
