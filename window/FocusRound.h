// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <vector>

#include "Game.h"

class QWidget;

namespace quartigiro {

// Where the keys go, and the round the Tab key makes. The window itself holds the keys until the
// player presses one, so no control wears a focus mark before, and the first Tab goes to GIOCA
// (Shift+Tab to the last control of the round). The dial is in the round only while a question
// is open (Game::questionOpen()): before, it has nothing to carry and no numeral to read out, so
// neither Tab nor a screen reader stops on an empty clock; a question that opens gives it the
// keys, so that it is answered from the keyboard at once and a screen reader reads it out.
class FocusRound : public QObject {
    Q_OBJECT

public:
    // `round`: the controls after the dial, in the order Tab takes them; a hidden one (in a kiosk,
    // ESCI and the link) is passed over. All must outlive the round.
    FocusRound(QWidget& window, QWidget& dial, std::vector<QWidget*> round, const Game& game);

    // The window holds the keys again, as at start-up.
    void holdKeys();
    // Tab (`next`) or Shift+Tab while the window itself holds the keys: the round starts at its
    // ends, as it would from the dial. False when the keys are elsewhere, to go round as usual.
    bool startFromWindow(bool next);

    // After every play: the dial is in the round only while a question is open.
    void offerDial();
    // After every play, once it was told: a new question gives the dial the keys.
    void follow(Outcome outcome);

private:
    QWidget* lastShown() const;

    QWidget& window_;
    QWidget& dial_;
    std::vector<QWidget*> round_;
    const Game& game_;
};

}  // namespace quartigiro
