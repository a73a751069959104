#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Browser.h"
#include "Gestures.h"
#include "Promises.h"
#include "RunReport.h"
#include "SeededRandom.h"

class QLabel;
class QMenu;
class QPushButton;
class QWindow;

namespace quartigiro {
class Form1;
class LinkWidget;
class Settings;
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
// keys open the menu, which the monkey closes with Escape or answers by picking Suoni or Voce).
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
    // What the player is after for a stretch of actions. The diligent and stubborn moods drive
    // the score towards its edges; long runs keep them up long enough to reach them.
    enum class Mood { Playful, Diligent, Stubborn };

    template <typename T>
    T* control(const char* name) const;
    Board board() const;
    Spot spotAt(QPoint p) const;

    void step();
    void newPhase();
    void playful();
    void diligent();
    void stubborn();
    void newQuestion();
    void sunDrag(int numeral, double wander, const char* mood);

    void gesture(const Gesture& g);
    void keys();
    void key(Qt::Key key);
    void secondFinger(QPoint first, std::optional<int> dragged);
    // The other hand at p; `carrying` whether a sun is carried meanwhile.
    void interrupt(Interruption interruption, QPoint p, bool carrying);
    void otherHand();
    void answerMenu(const Board& before);
    void doubleClick(QPoint p);
    void hover(QPoint p);
    void resize();

    // `button` was clicked `clicks` times in a row since the board was `before`.
    void expectClickOutcome(const QPushButton* button, const Board& before, int clicks = 1);
    void expectDropOutcome(Surface where, const Board& before);
    void expectPicturesShowTheModel() const;
    // The pointer shows the dragged sun, if one is dragged, and no popup is open meanwhile.
    void expectPointer(std::optional<int> draggedSun) const;

    // Now and then a point of `path` for the other hand or a second finger.
    std::optional<std::size_t> maybeDuring(const std::vector<QPoint>& path);
    // Qt stamps touch events with the real time, so two quick taps close together would make a
    // double tap, or not, depending on the machine's speed. A finger never presses near its
    // last press; the run stays the same wherever it runs.
    bool fingerMayPress(QPoint p) const;
    // The one sun a press can pick up, if any.
    std::optional<int> draggableSun() const;

    Form1& form_;
    QMenu& menu_;
    const Settings& settings_;
    SeededRandom& draws_;
    std::mt19937 rng_;
    Places places_{form_, rng_};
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
    // The numeral a sun carried by the keys is over, if one is.
    std::optional<int> carried_;
    // The grown-ups' choices the menu was asked for.
    bool soundsOn_ = true;
    bool voiceOn_ = false;

    Mood mood_ = Mood::Playful;
    std::uint64_t phaseLeft_ = 0;
    std::uint64_t remaining_ = 0;
    std::string action_;
    Counts counts_;
};

}  // namespace quartigiro::monkey
