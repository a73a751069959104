#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "CarryGuard.h"
#include "DialWidget.h"
#include "GameHost.h"
#include "Surface.h"

class QLabel;
class QPushButton;

namespace quartigiro {

class CaptionFrame;
struct DesignFonts;
class DragController;
class KeyboardController;
class LinkWidget;
class Narrator;
class PictureWidget;

// The game's one window: the dial on the left, the instruction frame, the scoreboard and the
// buttons on the right, the help across the bottom. Every control shows what the element model
// says; the buttons, the link and the drag only call into the game and then show the model.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The client area as designed, in logical pixels.
    static constexpr QSize kClientSize{544, 481};

    // The random source must outlive the window. `webAddress` is both the link's caption and
    // the address it opens.
    Form1(RandomSource& random, const QString& webAddress, QWidget* parent = nullptr);

    const Game& game() const { return host_.game(); }

    // Says what happens in the game to a screen reader, and sends each sentence out to whoever
    // listens to its spoken() signal.
    Narrator& narrator() const { return *narrator_; }

    // What a drag finds at a point of the client area: the dial's own hit test on the dial, a
    // button or another control elsewhere, and the window background where there is no control
    // (and beyond the window's edge, which the pointer can only reach across it).
    Surface surfaceAt(QPointF windowPos) const;

    // A click picks the sun up and the next puts it down, instead of a drag; off at first.
    void setTwoClickCarry(bool on);

    // For a classroom: ESCI and the web link are gone and there is no context menu, so that a
    // child cannot leave the game; the rest of the window stays as it is.
    void lockForKiosk();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The set-up, in the order the constructor takes it.
    void setUpWindow();
    void createControls(const DesignFonts& fonts);
    void createScoreboard(const DesignFonts& fonts);
    void createLinkAndHelp(const DesignFonts& fonts);
    void createInstructionFrame(const DesignFonts& fonts);
    void setUpTabOrder();
    void setUpAccessibility();
    void connectControls();
    void createControllers();
    void connectNarrator();
    void loadGame(const QString& webAddress);
    void sizeAndPlace();

    void gioca();
    void aggiorna();
    void showModel();
    void showLink();
    void offerDialToTab();
    void placeCounters();
    void nameCounters();
    void openWebAddress();

    GameHost host_;
    // The help as last shown: it is long, and set once, so it is not converted at every move.
    std::string helpShown_;
    bool iconQueued_ = false;

    DialWidget* Picture1;
    CaptionFrame* Frame1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* lblGradi;
    QLabel* Label4;
    PictureWidget* imgNo;
    PictureWidget* imgHappy;
    PictureWidget* imgOrario;
    PictureWidget* imgAnti;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* lblTenta;
    QLabel* lblPunti;
    QLabel* lblHelp;
    LinkWidget* lblSito;
    DragController* drag_;
    KeyboardController* keys_;
    Narrator* narrator_;
    // After host_, so that it goes first: as the window is destroyed it hides, and a sun put back
    // then would be put into a game already gone.
    std::unique_ptr<CarryGuard> carryGuard_;
};

}  // namespace quartigiro
