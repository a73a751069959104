// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <memory>

namespace quartigiro {

class CarryGuard;
class DragController;
class FocusMark;
class Form1;
class KeyboardController;

// Everything the player does to the window, each made one named operation of the game played
// through the window's host: the three buttons (GIOCA, AGGIORNA, ESCI), the link and the pointer
// over the bare background, a drag of the sun with the mouse or a finger (DragController), the
// keys on the dial (KeyboardController) and what may reach the window while a sun is carried
// (CarryGuard); beside them, the state the focus marks follow (FocusMark).
class Form1Input : public QObject {
    Q_OBJECT

public:
    // Lives as long as `form`.
    explicit Form1Input(Form1& form);
    ~Form1Input() override;

    // Whether a click picks the sun up and the next puts it down, instead of a drag.
    void setTwoClicks(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButtons();
    void connectLink();

    // The design's handlers, one per control and event.
    void command1Click();
    void command2Click();
    void lblSitoClick();

    Form1& form_;
    DragController* drag_;
    KeyboardController* keys_;
    std::unique_ptr<CarryGuard> guard_;
};

}  // namespace quartigiro
