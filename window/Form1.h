// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <type_traits>
#include <utility>

#include "Carry.h"
#include "Form1Controls.h"
#include "Game.h"

namespace quartigiro {

class AccessibleNames;
class Announcer;
class FirstFrame;
class FocusRound;
class Form1Input;
class SwitchInput;
struct DesignFonts;

// The game's one window: the dial on the left, the instruction frame, the scoreboard and the
// buttons on the right, the help across the bottom, laid out to the pixel of the design. It holds
// the game and the sun in the player's hand (Carry), and shows what the game's element model
// says.
//
// Everything that changes the game is one operation played through play(), which then runs the
// one reaction to it (react(), in an order written there). What the player does to the window is
// turned into those operations by the input (Form1Input), which the window's own events are handed
// to, and by the switches of a child who plays with one or two (SwitchInput); what the player is
// told is the announcer's (Announcer), and what a screen reader calls each control the accessible
// names' (AccessibleNames).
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

    const Game& game() const { return game_; }
    const Carry& carry() const { return carry_; }
    const Form1Controls& controls() const { return controls_; }
    Form1Input& input() { return *input_; }
    const Form1Input& input() const { return *input_; }
    SwitchInput& switches() { return *switches_; }
    const SwitchInput& switches() const { return *switches_; }
    Announcer& announcer() { return *announcer_; }
    const Announcer& announcer() const { return *announcer_; }
    FocusRound& focusRound() { return *focusRound_; }
    // What waits for the window's first frame on the screen.
    FirstFrame& firstFrame() { return *firstFrame_; }

    // Plays one operation on the game: `operation` is given the carried sun (Carry&) for what
    // moves the sun or starts afresh, or the game (Game&) for the rest, and returns what it came
    // to (an Outcome) or nothing. Then everything the window shows and tells follows it (react()).
    // Returns the outcome. Does nothing while the window is being taken down.
    template <typename Operation>
    Outcome play(Operation&& operation) {
        if (takenDown_) {
            return Outcome::Nothing;
        }
        const Outcome outcome = run(std::forward<Operation>(operation));
        react(outcome);
        return outcome;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new language: every text is shown again in it.
    void changeEvent(QEvent* event) override;
    // The mouse and the keys of the dial, which hands them on, and of the bare window: the input's.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab while the window itself holds the keys starts the round of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The set-up, in the order the constructor takes it.
    void setUpWindow();
    void createControls(const DesignFonts& fonts);
    void createScoreboard(const DesignFonts& fonts);
    void createLinkAndHelp(const DesignFonts& fonts);
    void createInstructionFrame(const DesignFonts& fonts);
    void createScanDirections();
    void createFollowers();
    void showTexts();
    void loadGame(const QString& webAddress);
    void sizeAndPlace();

    template <typename Operation>
    Outcome run(Operation&& operation) {
        if constexpr (std::is_invocable_v<Operation, Carry&>) {
            return outcomeOf(std::forward<Operation>(operation), carry_);
        } else {
            return outcomeOf(std::forward<Operation>(operation), game_);
        }
    }
    template <typename Operation, typename Target>
    static Outcome outcomeOf(Operation&& operation, Target& target) {
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Target&>>) {
            std::forward<Operation>(operation)(target);
            return Outcome::Nothing;
        } else {
            return std::forward<Operation>(operation)(target);
        }
    }

    void react(Outcome outcome);
    void showModel();
    void placeCounters();

    Game game_;
    Carry carry_{game_};
    Form1Controls controls_;
    // The help as last shown: it is long, and set once, so it is not converted at every move.
    std::string helpShown_;
    FirstFrame* firstFrame_ = nullptr;
    Form1Input* input_ = nullptr;
    SwitchInput* switches_ = nullptr;
    Announcer* announcer_ = nullptr;
    FocusRound* focusRound_ = nullptr;
    AccessibleNames* names_ = nullptr;
    bool takenDown_ = false;
};

}  // namespace quartigiro
