// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "FocusRound.h"

#include <QApplication>
#include <QWidget>
#include <utility>

namespace quartigiro {

// The round must hold at least one control, as startFromWindow() and lastShown() take its front
// unchecked. Each setTabOrder() call links one neighbouring pair, so the chain grows from the dial
// in the given order.
FocusRound::FocusRound(QWidget& window, QWidget& dial, std::vector<QWidget*> round,
                       const Game& game)
    : QObject(&window), window_(window), dial_(dial), round_(std::move(round)), game_(game) {
    QWidget* previous = &dial_;
    for (QWidget* control : round_) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    offerDial();
    holdKeys();
}

void FocusRound::holdKeys() {
    window_.setFocus(Qt::OtherFocusReason);
}

bool FocusRound::startFromWindow(bool next) {
    if (QApplication::focusWidget() != &window_) {
        return false;
    }
    if (next) {
        round_.front()->setFocus(Qt::TabFocusReason);
    } else {
        lastShown()->setFocus(Qt::BacktabFocusReason);
    }
    return true;
}

// Walks the round backwards: with Command3 and lblSito hidden, Shift+Tab lands on Command2. With
// every control hidden it falls back to the first.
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
    // A new focus policy does not take the focus from a widget that already has it, so the keys
    // are moved to the window explicitly.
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
