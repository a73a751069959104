// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QWidget>

namespace quartigiro {

class Form1;

// The kiosk, for a classroom: a window that fills the screen with the game's background and holds
// the game's window, at its design size, in the middle. The kiosk's whole lock is here: a child
// cannot leave it, as ESCI and the web link are gone, no context menu opens, and the window
// manager's close is refused; a grown-up leaves with kLeaveChord. The settings menu is never
// made for a kiosk (app/StartUp).
//
// The design is drawn as large as the screen allows by the scale the whole program is started
// with (see app/KioskScale); here it is only centred.
class KioskWindow : public QWidget {
    Q_OBJECT

public:
    // Three keys held at once, which a child's hand does not press by chance.
    static inline const QKeySequence kLeaveChord{Qt::CTRL | Qt::ALT | Qt::Key_Q};

    // Takes the game's window in and locks it; gives it back when destroyed.
    explicit KioskWindow(Form1& game, QWidget* parent = nullptr);
    ~KioskWindow() override;

    KioskWindow(const KioskWindow&) = delete;
    KioskWindow& operator=(const KioskWindow&) = delete;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void takeIn();
    void lock();
    void describe();
    void listenForGrownUps();

    Form1& game_;
    bool grownUpLeaving_ = false;
};

}  // namespace quartigiro
