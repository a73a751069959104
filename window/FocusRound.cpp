// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "FocusRound.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace quartigiro {

FocusRound::FocusRound(QWidget& window, QWidget& dial, std::vector<QWidget*> round, GameHost& host)
    : QObject(&window), window_(window), dial_(dial), round_(std::move(round)), game_(host.game()) {
    QWidget* previous = &dial_;
    for (QWidget* control : round_) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    window_.installEventFilter(this);
    connect(&host, &GameHost::changed, this, &FocusRound::offerDial);
    connect(&host, &GameHost::told, this, &FocusRound::follow);
    offerDial();
    holdKeys();
}

void FocusRound::holdKeys() {
    window_.setFocus(Qt::OtherFocusReason);
}

bool FocusRound::eventFilter(QObject* watched, QEvent* event) {
    // Tab and Shift+Tab while the window itself holds the keys start the round at its ends, as
    // they would from the dial.
    if (watched == &window_ && event->type() == QEvent::KeyPress &&
        QApplication::focusWidget() == &window_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab may come as Backtab or as Tab with Shift held, as Qt takes both.
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if (backwards) {
            lastShown()->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Tab) {
            round_.front()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* FocusRound::lastShown() const {
    for (auto control = round_.rbegin(); control != round_.rend(); ++control) {
        if ((*control)->isVisibleTo(&window_)) {
            return *control;
        }
    }
    return round_.front();
}

void FocusRound::offerDial() {
    const bool asking = game_.questionOpen();
    dial_.setFocusPolicy(asking ? Qt::StrongFocus : Qt::NoFocus);
    if (!asking && dial_.hasFocus()) {
        holdKeys();
    }
}

void FocusRound::follow(Outcome outcome) {
    if (outcome == Outcome::Question) {
        dial_.setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace quartigiro
