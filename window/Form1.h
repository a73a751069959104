// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "Form1Controls.h"
#include "GameHost.h"

namespace quartigiro {

class Announcer;
class FirstFrame;
class FocusRound;
class Form1Input;
struct DesignFonts;

// The game's one window: the dial on the left, the instruction frame, the scoreboard and the
// buttons on the right, the help across the bottom, laid out to the pixel of the design. It
// holds the game and shows what the game's element model says. What the player does to it is
// the input's (Form1Input), what the player is told the announcer's (Announcer), and what a
// screen reader calls each control the accessible names' (AccessibleNames).
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The client area as designed, in logical pixels.
    static constexpr QSize kClientSize{544, 481};
    // The scoreboard's outline, and the x of the line that halves it: attempts on the left, the
    // score on the right.
    static constexpr QRect kScoreboard{344, 192, 177, 49};
    static constexpr int kScoreboardDivider = 432;

    // The random source must outlive the window. `webAddress` is both the link's caption and
    // the address it opens.
    Form1(RandomSource& random, const QString& webAddress, QWidget* parent = nullptr);
    ~Form1() override;

    const Game& game() const { return host_.game(); }
    GameHost& host() { return host_; }
    const Form1Controls& controls() const { return controls_; }
    Form1Input& input() { return *input_; }
    Announcer& announcer() { return *announcer_; }
    FocusRound& focusRound() { return *focusRound_; }
    // What waits for the window's first frame on the screen.
    FirstFrame& firstFrame() { return *firstFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new language: every text is shown again in it.
    void changeEvent(QEvent* event) override;

private:
    // The set-up, in the order the constructor takes it.
    void setUpWindow();
    void createControls(const DesignFonts& fonts);
    void createScoreboard(const DesignFonts& fonts);
    void createLinkAndHelp(const DesignFonts& fonts);
    void createInstructionFrame(const DesignFonts& fonts);
    void showTexts();
    void loadGame(const QString& webAddress);
    void sizeAndPlace();

    void showModel();
    void placeCounters();

    GameHost host_;
    Form1Controls controls_;
    // The help as last shown: it is long, and set once, so it is not converted at every move.
    std::string helpShown_;
    FirstFrame* firstFrame_ = nullptr;
    Form1Input* input_ = nullptr;
    Announcer* announcer_ = nullptr;
    FocusRound* focusRound_ = nullptr;
};

}  // namespace quartigiro
