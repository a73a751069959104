// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Browser.h"
#include "Choice.h"
#include "Gestures.h"
#include "Promises.h"
#include "RunReport.h"
#include "Scan.h"
#include "SeededRandom.h"
#include "SwitchAccess.h"

class QLabel;
class QMenu;
class QPushButton;
class QWindow;

namespace quartigiro {
class Form1;
class LinkWidget;
class Settings;
namespace testing {
class FakeScanTime;
}  // namespace testing
}  // namespace quartigiro

namespace quartigiro::monkey {

// A player that plays the real window through real mouse, touch and key events for a long
// time, in moods that change now and then, and after every event holds the game to its promises
// (Promises.h) and to its own tally of the counters. It reads the question from the board as a
// child does, aims its drops at known places, and asks the window what lies anywhere else.
//
// The window is the player's, grown-ups' menu included: its other hand clicks the other mouse
// buttons, turns the wheel and presses the keys that open the menu, during a carry (where
// nothing may happen, and no popup may open) and outside one (where the right button and the
// keys open the menu, which the monkey closes with Escape or answers by picking Suoni, Voce or
// "Porta il sole con due clic").
//
// It carries the sun every way the game offers, mixed within one game: dragged with the mouse or
// a finger, stepped with the keys, and, while "Porta il sole con due clic" is on, with two clicks
// or two taps, the sun following the pointer with nothing held in between, now and then into the
// monkey's next actions, where whatever the left button or a finger does first puts it down.
//
// Now and then it picks a switch mode from the menu's Sensori and plays as a switch player for a
// while: Space and Enter, left clicks off the controls and right clicks, some too soon after the
// one before, the scan's own time passing (a time of the monkey's, so that a run replays), and
// beside them the arrows, Escape, Tab, GIOCA, AGGIORNA and a drag of the sun, until the menu turns
// the switches off again. What a switch does it judges by what the window says is highlighted
// before it, as it judges a drop by what lies under it.
class Monkey {
public:
    // `form` carries the grown-ups' menu, which keeps its choices in `settings`, at their
    // defaults, and the game follows them.
    Monkey(Form1& form, const Settings& settings, SeededRandom& draws, std::uint64_t seed);

    // Plays `actions` actions and stops at the first one after which the game is wrong.
    void play(std::uint64_t actions, std::uint64_t seed);

    // The single steps, also used on their own to check the monkey itself.
    void clickAt(QPoint p) { drag(p, {}); }
    void drag(QPoint from, const std::vector<QPoint>& path);
    // The pointer to p with no button held.
    void moveTo(QPoint p) { hover(p); }
    // Opens the grown-ups' menu with the Menu key and picks `choice`.
    void choose(Choice choice);
    void checkInvariants();

    const Counts& counts() const { return counts_; }

private:
    // What lies under a window point: the control Qt finds there, and the surface the window
    // says a drag finds there.
    struct Spot {
        enum class Place { Outside, Background, Dial, Button, Link, Panel };
        Place place = Place::Outside;
        Surface surface;
        const QPushButton* button = nullptr;
    };
    // Where the question stands: none since start-up or AGGIORNA, asked, or answered right
    // (after which nothing but GIOCA and AGGIORNA may change the board).
    enum class Stage { None, Open, Right };
    // A sun picked up with two clicks or taps, which follows the pointer with nothing held: the
    // sun and the surface it last entered.
    struct Following {
        int sun = 0;
        Surface over;
    };
    // What the player is after for a stretch of actions. The diligent and stubborn moods drive
    // the score towards its edges; long runs keep them up long enough to reach them.
    enum class Mood { Playful, Diligent, Stubborn };

    template <typename T>
    T* control(const char* name) const;
    Board board() const;
    Spot spotAt(QPoint p) const;
    // What a press or a drop at p is judged by: the known places (the sun that can be picked up,
    // a numeral off the suns) by what they are, anywhere else what the window says lies there.
    Surface aimedAt(QPoint p) const;

    void step();
    void newPhase();
    void playful();
    void diligent();
    void stubborn();
    void newQuestion();
    void sunDrag(int numeral, double wander, const char* mood);
    void carryWithTwoClicks(std::optional<QPoint> to, double wander, const std::string& mood,
                            bool playful);
    std::optional<QPoint> anyPutDownPlace();

    void gesture(const Gesture& g);
    void keys();
    void key(Qt::Key key);
    void secondFinger(QPoint first, std::optional<int> dragged);
    // The other hand at p; `carrying` whether a sun is carried meanwhile.
    void interrupt(Interruption interruption, QPoint p, bool carrying);
    void otherHand();
    void answerMenu(const Board& before);
    void pick(Choice choice);
    void pickSwitchMode(SwitchMode mode);
    void doubleClick(QPoint p);
    void doubleClickPuttingDown(const Spot& spot, Surface where, QPoint p, const Board& before);
    void hover(QPoint p);
    void follow(QPoint p);
    void resize();

    // A switch player's action, while a switch mode is on.
    void switching();
    void switchKey(Qt::Key k);
    void switchClick(Qt::MouseButton button);
    // A switch pressed (switch 2 with Enter or a right click) from the board `before`, with `was`
    // highlighted; `tooSoon`: within the quiet after the press before.
    void judgeSwitch(bool two, const std::optional<Scan::Highlight>& was, const Board& before,
                     bool tooSoon);
    // The scan's time to its next step, or a while where nothing runs.
    void timePasses();
    // Lets the quiet the switches ask for pass since the last press, or, now and then, not.
    bool pressesTooSoon();
    std::optional<Scan::Highlight> highlight() const;

    // `button` was clicked `clicks` times in a row since the board was `before`.
    void expectClickOutcome(const QPushButton* button, const Board& before, int clicks = 1);
    void expectDropOutcome(Surface where, const Board& before);
    // The sun that followed the pointer was put down on `where`, at p, by a click or a tap.
    void expectPutDown(Surface where, QPoint p, const Board& before, bool tap);
    void expectPicturesShowTheModel() const;
    // The pointer shows the dragged sun, if one is dragged, and no popup is open meanwhile.
    void expectPointer(std::optional<int> draggedSun) const;
    // The sun a pointer carries: `dragged` by a button or a finger held down, else the one that
    // follows the pointer, if any.
    std::optional<int> carriedByPointer(std::optional<int> dragged = std::nullopt) const;

    // Now and then a point of `path` for the other hand or a second finger.
    std::optional<std::size_t> maybeDuring(const std::vector<QPoint>& path);
    // Qt stamps touch events with the real time, so two quick taps close together would make a
    // double tap, or not, depending on the machine's speed. A finger never presses near its
    // last press; the run stays the same wherever it runs.
    bool fingerMayPress(QPoint p) const;
    // The one sun a press can pick up, if any.
    std::optional<int> draggableSun() const;
    // A place on that sun where a press picks it up, if there is one.
    std::optional<QPoint> onDraggableSun();

    Form1& form_;
    QMenu& menu_;
    const Settings& settings_;
    SeededRandom& draws_;
    std::mt19937 rng_;
    Places places_{form_, rng_};
    // Whether the menu picks "Porta il sole con due clic" is drawn apart, so that a run up to that
    // pick plays as the same seed played before the monkey carried with two clicks; whether it
    // picks a switch mode likewise.
    std::mt19937 twoClicksDraws_;
    std::mt19937 switchDraws_;
    Browser browser_{form_};
    QObject listener_;  // ends the connections to the window with the monkey

    QWindow* window_ = nullptr;
    QWidget* dial_ = nullptr;
    QPushButton* gioca_ = nullptr;
    QPushButton* aggiorna_ = nullptr;
    QPushButton* esci_ = nullptr;
    LinkWidget* link_ = nullptr;
    QLabel* lblTenta_ = nullptr;
    QLabel* lblPunti_ = nullptr;
    std::vector<QWidget*> pictures_;
    QImage sunPointer_;
    QImage cloudPointer_;

    // The monkey's own account of the game.
    int tentativi_ = 0;
    int punti_ = 0;
    Stage stage_ = Stage::None;
    Question question_;
    Board answeredRight_;
    std::int64_t drawsExpected_ = 0;
    int quitRequests_ = 0;
    int quitRequestsExpected_ = 0;
    int linkOpensExpected_ = 0;
    std::optional<bool> linkHighlighted_ = false;
    std::optional<QPoint> lastFingerPress_;
    // Where the mouse pointer is, as the monkey's last mouse or touch event left it.
    std::optional<QPoint> pointerAt_;
    // The numeral a sun carried by the keys is over, if one is.
    std::optional<int> carried_;
    std::optional<Following> following_;
    // The grown-ups' choices the menu was asked for.
    bool soundsOn_ = true;
    bool voiceOn_ = false;
    bool twoClicksOn_ = false;
    SwitchMode switchMode_ = SwitchMode::Off;

    // The scan's time, the monkey's own; the sun the scan carries (carried_ is its numeral) and
    // the way it goes; the last switch pressed.
    testing::FakeScanTime* time_ = nullptr;
    bool scanCarries_ = false;
    int scanWay_ = 1;
    std::optional<std::chrono::milliseconds> lastSwitchPress_;

    Mood mood_ = Mood::Playful;
    std::uint64_t phaseLeft_ = 0;
    std::uint64_t remaining_ = 0;
    std::string action_;
    Counts counts_;
};

}  // namespace quartigiro::monkey
