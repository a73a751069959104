// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QPushButton;

namespace quartigiro {

class CaptionFrame;
class DialWidget;
class LinkWidget;
class PictureWidget;

// The controls of the game's window, under the names its design gives them:
//
// | name      | what it is                                                              |
// |-----------|-------------------------------------------------------------------------|
// | Picture1  | the clock dial, with the suns and the hands on it                       |
// | Frame1    | the instruction frame, captioned "RUOTA LA LANCETTA  DI ..."            |
// | lblGradi  | "90", read on with Label4 and the direction picture                     |
// | Label4    | "° in "                                                                 |
// | imgOrario | the direction picture: clockwise                                        |
// | imgAnti   | the direction picture: anticlockwise                                    |
// | imgHappy  | the face after a right answer                                           |
// | imgNo     | the face after a wrong answer                                           |
// | Command1  | GIOCA: a new question                                                   |
// | Label3    | "TENTATIVI", over the attempts counter                                  |
// | lblTenta  | the attempts counter                                                    |
// | Label2    | "PUNTEGGIO", over the score                                             |
// | lblPunti  | the score                                                               |
// | Command2  | AGGIORNA: a new game                                                    |
// | Command3  | ESCI: the end of the game                                               |
// | lblSito   | the web link                                                            |
// | lblHelp   | the help text across the bottom                                         |
//
// and, not the design's, shown only while a switch's scan offers the directions of the turn:
//
// | imgScanOrario | clockwise, over the dial's right half                               |
// | imgScanAnti   | anticlockwise, over the dial's left half                            |
//
// Each is also the control's object name. The window owns them; this only points at them.
struct Form1Controls {
    DialWidget* Picture1 = nullptr;
    CaptionFrame* Frame1 = nullptr;
    QLabel* lblGradi = nullptr;
    QLabel* Label4 = nullptr;
    PictureWidget* imgOrario = nullptr;
    PictureWidget* imgAnti = nullptr;
    PictureWidget* imgHappy = nullptr;
    PictureWidget* imgNo = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblTenta = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPunti = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    LinkWidget* lblSito = nullptr;
    QLabel* lblHelp = nullptr;
    PictureWidget* imgScanOrario = nullptr;
    PictureWidget* imgScanAnti = nullptr;
};

}  // namespace quartigiro
