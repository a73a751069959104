// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "KioskWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>

#include "FocusRound.h"
#include "Form1.h"
#include "GamePalette.h"
#include "LinkWidget.h"
#include "Translation.h"

namespace quartigiro {

KioskWindow::KioskWindow(Form1& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), game_(game) {
    setObjectName(QStringLiteral("KioskWindow"));
    takeIn();
    lock();
    describe();
    listenForGrownUps();
}

KioskWindow::~KioskWindow() {
    // The game's window is not ours to delete.
    game_.hide();
    game_.setParent(nullptr);
}

void KioskWindow::takeIn() {
    // The margins around the design are the window's own background.
    setPalette(gamePalette());
    setAutoFillBackground(true);
    game_.setParent(this);
    game_.show();
    // Left alone, this window would give the keys to the first control of the round.
    game_.focusRound().holdKeys();
    setWindowState(Qt::WindowFullScreen);
}

// What could take a child out of the game: ESCI and the web link go, and no context menu opens.
// The window manager's close never reaches the game's window now; this one refuses it.
void KioskWindow::lock() {
    game_.controls().Command3->hide();
    game_.controls().lblSito->hide();
    game_.setContextMenuPolicy(Qt::PreventContextMenu);
}

void KioskWindow::describe() {
    // The icon comes with the game's first frame, as in its own window.
    setWindowTitle(game_.windowTitle());
    setAccessibleName(game_.windowTitle());
    setAccessibleDescription(
        translated("KioskWindow", "Modalità chiosco: il gioco occupa tutto lo schermo."));
}

void KioskWindow::listenForGrownUps() {
    auto* leave = new QShortcut(kLeaveChord, this);
    // The one window there is: the chord works whatever has the keys.
    leave->setContext(Qt::ApplicationShortcut);
    connect(leave, &QShortcut::activated, this, [this] {
        // Quitting closes every window first, and stops if one refuses.
        grownUpLeaving_ = true;
        QCoreApplication::quit();
    });
}

bool KioskWindow::event(QEvent* event) {
    const bool taken = QWidget::event(event);
    // Told to the game's window too, which names itself anew: this window takes its name then.
    if (event->type() == QEvent::LanguageChange) {
        describe();
    }
    return taken;
}

void KioskWindow::resizeEvent(QResizeEvent* /*event*/) {
    QRect place({}, game_.size());
    place.moveCenter(rect().center());
    game_.move(place.topLeft());
}

void KioskWindow::closeEvent(QCloseEvent* event) {
    // Alt+F4 and the window manager's menu ask for a close: a child could, so it is refused.
    // A window manager that then kills the program is beyond our reach.
    event->setAccepted(grownUpLeaving_);
}

}  // namespace quartigiro
