// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Form1.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>

#include "AccessibleNames.h"
#include "Announcer.h"
#include "Artwork.h"
#include "CaptionFrame.h"
#include "ColourButton.h"
#include "DesignFont.h"
#include "DialGeometry.h"
#include "DialWidget.h"
#include "FirstFrame.h"
#include "FocusRound.h"
#include "Form1Input.h"
#include "GamePalette.h"
#include "HelpText.h"
#include "LinkWidget.h"
#include "PictureWidget.h"
#include "SwitchInput.h"
#include "Translation.h"
#include "WindowFrame.h"

namespace quartigiro {

namespace {

// A title bar with the system menu, minimise and close, and no maximise: the window is drawn to
// the pixel at its design size.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Where every control lies, in logical pixels of its container: the window, or Frame1 for the
// controls marked as inside it. A label's rectangle is its design place: the label is sized to
// its text and keeps the rectangle's edge or centre (see Anchor).
namespace place {
constexpr QPoint kPicture1{dial::kLeft, dial::kTop};  // the dial's size is its own
constexpr QRect kFrame1{344, 8, 193, 169};
constexpr QRect kImgDirection{88, 24, 97, 88};  // imgOrario and imgAnti, in Frame1
constexpr QRect kImgFace{32, 120, 32, 32};      // imgHappy and imgNo, in Frame1
constexpr QRect kLblGradi{23, 48, 18, 16};      // in Frame1
constexpr QRect kLabel4{40, 48, 28, 16};        // in Frame1
constexpr QRect kCommand1{96, 128, 73, 25};     // in Frame1
constexpr QRect kShape2 = Form1::kScoreboard;   // the scoreboard's outline
constexpr QLine kLine1{Form1::kScoreboardDivider, 192, Form1::kScoreboardDivider, 240};
constexpr QRect kLabel3{352, 192, 76, 16};
constexpr QRect kLblTenta{384, 216, 11, 18};
constexpr QRect kLabel2{432, 192, 85, 16};
constexpr QRect kLblPunti{472, 216, 11, 18};
constexpr QRect kCommand2{344, 248, 89, 25};
constexpr QRect kCommand3{440, 248, 81, 25};
constexpr QPoint kLblSito{368, 304};  // sized to the address it shows
constexpr QRect kLblHelp{8, 352, 521, 121};
// Not the design's: the directions a switch's scan offers, the direction pictures at four fifths
// of their size, side by side over the dial's middle with the hub between them, clockwise on the
// right as the hand goes from 12.
constexpr QRect kImgScanAnti{80, 143, 78, 70};
constexpr QRect kImgScanOrario{182, 143, 78, 70};
}  // namespace place

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPushButton* makeButton(const char* name, QRect place, const QColor& face, const QFont& font,
                        QWidget* parent) {
    auto* button = new ColourButton(QString(), face, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->setFont(font);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

enum class Anchor { Left, Centre, Right };

// The size QLabel asks for to show one line of plain text with no frame or margin, measured as
// QLabel measures it (not centred, as halving would round), but laid out once: QLabel's own
// hint lays the text out three times, each with its shaping.
QSize oneLineSize(const QLabel& label) {
    const int flags =
        int(label.alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter)) | Qt::TextExpandTabs;
    return QFontMetrics(label.font()).boundingRect(0, 0, 2000, 2000, flags, label.text()).size();
}

// A label sized to its text that keeps its design edge or centre wherever the text grows.
void fitToText(QLabel* label, QRect design, Anchor anchor) {
    const QSize size = oneLineSize(*label);
    int left = design.left();
    if (anchor == Anchor::Centre) {
        left += (design.width() - size.width()) / 2;
    } else if (anchor == Anchor::Right) {
        left = design.left() + design.width() - size.width();
    }
    label->setGeometry(left, design.top(), size.width(), size.height());
}

QLabel* makeLabel(const char* name, const char* caption, QRect design, Anchor anchor,
                  const QFont& font, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(font);
    label->setAlignment(anchor == Anchor::Centre  ? Qt::AlignCenter
                        : anchor == Anchor::Right ? (Qt::AlignRight | Qt::AlignVCenter)
                                                  : (Qt::AlignLeft | Qt::AlignVCenter));
    fitToText(label, design, anchor);
    return label;
}

// A label's new caption, the label sized to it anew.
void setCaption(QLabel* label, const QString& caption, QRect design, Anchor anchor) {
    if (label->text() != caption) {
        label->setText(caption);
        fitToText(label, design, anchor);
    }
}

PictureWidget* makePicture(const char* name, Artwork artwork, QRect place, QWidget* parent) {
    auto* picture = new PictureWidget(artwork, place.size(), parent);
    picture->setObjectName(QString::fromUtf8(name));
    picture->move(place.topLeft());
    picture->hide();
    return picture;
}

}  // namespace

Form1::Form1(RandomSource& random, const QString& webAddress, QWidget* parent)
    : QWidget(parent, kWindowFlags), game_(random) {
    setUpWindow();
    createControls(DesignFonts{});
    showTexts();
    createFollowers();
    loadGame(webAddress);
    sizeAndPlace();
}

Form1::~Form1() {
    // The controls may still play as they go (a carried sun is put back as the dial loses the
    // focus), and the game and the carry are members, gone before the controls are: from here on
    // nothing is played, and the input, which watches every event of the application, goes first.
    takenDown_ = true;
    delete input_;
    input_ = nullptr;
}

void Form1::setUpWindow() {
    setObjectName(QStringLiteral("Form1"));
    // The window brings all its colours and its direction, which every control inherits: it is
    // drawn to the pixel on fixed backgrounds, and neither a dark theme nor a right-to-left
    // locale may recolour or mirror it.
    setPalette(gamePalette());
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    setMouseTracking(true);
    firstFrame_ = new FirstFrame(*this);
    // The title bar can wait; the child cannot. The icon goes to the window the game is shown
    // in, its own or a kiosk's.
    firstFrame_->then([this] {
        window()->setWindowIcon(applicationIcon());
        // Qt's pixmap cache, which the icon's pictures go through as Qt hands them to the window,
        // arms a timer with its first picture and wakes the game 30 s later to trim itself. The
        // window holds the icon, so nothing is lost by emptying the cache, which stops its timer:
        // an idle game wakes nobody.
        QPixmapCache::clear();
    });
}

// Created back to front: later siblings are drawn over earlier ones.
void Form1::createControls(const DesignFonts& fonts) {
    Form1Controls& c = controls_;
    createScoreboard(fonts);
    createLinkAndHelp(fonts);
    c.Picture1 = new DialWidget(carry_, this);
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    c.Picture1->move(place::kPicture1);
    createScanDirections();
    createInstructionFrame(fonts);
    c.Command2 = makeButton("Command2", place::kCommand2, QColor(colour::kAggiornaFace),
                            fonts.mediumBold, this);
    c.Command3 =
        makeButton("Command3", place::kCommand3, QColor(colour::kEsciFace), fonts.mediumBold, this);
}

void Form1::createScoreboard(const DesignFonts& fonts) {
    Form1Controls& c = controls_;
    c.Label2 = makeLabel("Label2", "", place::kLabel2, Anchor::Centre, fonts.mediumBold, this);
    c.lblPunti =
        makeLabel("lblPunti", "0", place::kLblPunti, Anchor::Centre, fonts.largeBold, this);
    setColour(c.lblPunti, QPalette::WindowText, QColor(colour::kRedText));
    c.Label3 = makeLabel("Label3", "", place::kLabel3, Anchor::Centre, fonts.mediumBold, this);
    c.lblTenta =
        makeLabel("lblTenta", "0", place::kLblTenta, Anchor::Centre, fonts.largeBold, this);
}

void Form1::createLinkAndHelp(const DesignFonts& fonts) {
    Form1Controls& c = controls_;
    c.lblSito = new LinkWidget(this);
    c.lblSito->setObjectName(QStringLiteral("lblSito"));
    c.lblSito->setFont(fonts.small);
    c.lblSito->move(place::kLblSito);

    c.lblHelp = new QLabel(this);
    c.lblHelp->setObjectName(QStringLiteral("lblHelp"));
    c.lblHelp->setGeometry(place::kLblHelp);
    c.lblHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    c.lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.lblHelp->setWordWrap(true);
    c.lblHelp->setFont(fonts.small);
    c.lblHelp->setAutoFillBackground(true);
    setColour(c.lblHelp, QPalette::Window, QColor(colour::kHelpBox));
}

// "RUOTA LA LANCETTA DI 90° in" with its direction picture, the face of the last answer and GIOCA.
void Form1::createInstructionFrame(const DesignFonts& fonts) {
    Form1Controls& c = controls_;
    c.Frame1 = new CaptionFrame(this);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    c.Frame1->setGeometry(place::kFrame1);
    c.Frame1->setFont(fonts.smallBold);
    setColour(c.Frame1, QPalette::WindowText, QColor(colour::kRedText));
    c.imgAnti = makePicture("imgAnti", Artwork::Antiorario, place::kImgDirection, c.Frame1);
    c.imgOrario = makePicture("imgOrario", Artwork::Orario, place::kImgDirection, c.Frame1);
    c.imgHappy = makePicture("imgHappy", Artwork::Happy, place::kImgFace, c.Frame1);
    c.imgNo = makePicture("imgNo", Artwork::Sad, place::kImgFace, c.Frame1);
    // "90" ends where "° in " begins, so the two read as one text in any font.
    c.lblGradi =
        makeLabel("lblGradi", "90", place::kLblGradi, Anchor::Right, fonts.mediumBold, c.Frame1);
    c.Label4 = makeLabel("Label4", "", place::kLabel4, Anchor::Left, fonts.mediumBold, c.Frame1);
    setColour(c.lblGradi, QPalette::WindowText, QColor(colour::kRedText));
    setColour(c.Label4, QPalette::WindowText, QColor(colour::kRedText));
    c.Command1 = makeButton("Command1", place::kCommand1, QColor(colour::kGiocaFace),
                            fonts.largeBold, c.Frame1);
}

// Over the dial, hidden until a switch's scan offers the directions.
void Form1::createScanDirections() {
    Form1Controls& c = controls_;
    c.imgScanAnti = makePicture("imgScanAnti", Artwork::Antiorario, place::kImgScanAnti, this);
    c.imgScanOrario = makePicture("imgScanOrario", Artwork::Orario, place::kImgScanOrario, this);
}

// What follows the game: the input turns the player's events into its operations, and the rest
// show and tell what each came to (react()).
void Form1::createFollowers() {
    const Form1Controls& c = controls_;
    input_ = new Form1Input(*this);
    announcer_ = new Announcer(game_, *c.Picture1, this);
    switches_ = new SwitchInput(*this);
    focusRound_ =
        new FocusRound(*this, *c.Picture1, {c.Command1, c.Command2, c.Command3, c.lblSito}, game_);
    names_ = new AccessibleNames(c, game_, this);
}

// Every text of the window, in the language in use.
void Form1::showTexts() {
    const Form1Controls& c = controls_;
    // The authors' credit follows the title in the caption.
    setWindowTitle(translated("Form1", "Quartigiro - di Quartigiro contributors"));
    c.Frame1->setCaption(translated("Form1", "RUOTA LA LANCETTA  DI ..."));
    // "90" ends where "° in " begins, so the two read as one text in any font.
    setCaption(c.Label4, translated("Form1", "° in "), place::kLabel4, Anchor::Left);
    c.imgOrario->setWords(translated("Form1", "SENSO\nORARIO").split(u'\n'));
    c.imgAnti->setWords(translated("Form1", "SENSO\nANTIORARIO").split(u'\n'));
    c.imgScanOrario->setWords(c.imgOrario->words());
    c.imgScanAnti->setWords(c.imgAnti->words());
    c.Command1->setText(translated("Form1", "GIOCA"));
    setCaption(c.Label3, translated("Form1", "TENTATIVI"), place::kLabel3, Anchor::Centre);
    setCaption(c.Label2, translated("Form1", "PUNTEGGIO"), place::kLabel2, Anchor::Centre);
    c.Command2->setText(translated("Form1", "AGGIORNA"));
    c.Command3->setText(translated("Form1", "ESCI"));
    c.lblHelp->setText(translated("Form1", game().elementi().lblHelp.caption.c_str()));
    // Each text reads and aligns in its language's direction within its own box (the help from
    // the right edge in Arabic), where the window keeps the design's layout (setUpWindow()). The
    // language's direction is its locale's, which Translation keeps as Qt's default.
    const Qt::LayoutDirection direction = QLocale().textDirection();
    for (QWidget* text : std::initializer_list<QWidget*>{c.Frame1, c.Label3, c.Label2, c.Command2,
                                                         c.Command3, c.lblHelp}) {
        text->setLayoutDirection(direction);
    }
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        names_->nameControls();
        announcer_->followLanguage();
    }
    QWidget::changeEvent(event);
}

void Form1::loadGame(const QString& webAddress) {
    play([&webAddress](Game& game) { game.load(kHelpText, webAddress.toStdString()); });
}

void Form1::sizeAndPlace() {
    resize(kClientSize);
    // Smaller, the frame would hide the buttons: growing is the player's, shrinking is not.
    setMinimumSize(kClientSize);
    // The game opens on the desktop's main screen, in the middle of it.
    setScreen(QGuiApplication::primaryScreen());
    settleOnDesktop(*this);
}

// What follows every play, in this order: the pointer and the mouse follow the carry; the dial
// leaves the round of Tab before it shows the change; the window shows the model and the counters
// are named for it; then the announcer tells what the play came to (the dial's description, the
// sound, the voice), once the player can see it; and only then does a new question give the dial
// the keys, so that a screen reader reads it out with the question as its description. Last, a
// switch's scan follows the play: what it highlights and says comes after the question, which it
// waits for.
void Form1::react(Outcome outcome) {
    input_->follow();
    focusRound_->offerDial();
    showModel();
    names_->nameCounters();
    announcer_->tell(outcome);
    focusRound_->follow(outcome);
    switches_->follow(outcome);
}

void Form1::showModel() {
    const Form1Controls& c = controls_;
    const ElementModel& e = game().elementi();
    c.Picture1->refresh();
    c.imgHappy->setVisible(e.imgHappy.visible);
    c.imgNo->setVisible(e.imgNo.visible);
    c.imgOrario->setVisible(e.imgOrario.visible);
    c.imgAnti->setVisible(e.imgAnti.visible);
    const QString tenta = QString::fromStdString(e.lblTenta.caption);
    const QString punti = QString::fromStdString(e.lblPunti.caption);
    if (c.lblTenta->text() != tenta || c.lblPunti->text() != punti) {
        c.lblTenta->setText(tenta);
        c.lblPunti->setText(punti);
        placeCounters();
    }
    if (e.lblHelp.caption != helpShown_) {
        helpShown_ = e.lblHelp.caption;
        c.lblHelp->setText(translated("Form1", helpShown_.c_str()));
    }
    c.lblSito->showLink(e.lblSito);
}

void Form1::placeCounters() {
    // The counters grow about their centres, so that even "-32768" stays within its half of
    // the scoreboard.
    fitToText(controls_.lblTenta, place::kLblTenta, Anchor::Centre);
    fitToText(controls_.lblPunti, place::kLblPunti, Anchor::Centre);
}

// A switch's press first: the left one on a sun that can be picked up it leaves to the mouse.
void Form1::mousePressEvent(QMouseEvent* event) {
    if (!switches_->press(*event)) {
        input_->press(*event);
    }
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    input_->move(*event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    input_->release(*event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (!input_->key(*event)) {
        QWidget::keyPressEvent(event);
    }
}

bool Form1::focusNextPrevChild(bool next) {
    return focusRound_->startFromWindow(next) || QWidget::focusNextPrevChild(next);
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    // The scoreboard's outline and divider, drawn on the background like the lines they are:
    // a point on them belongs to the window.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(place::kShape2.adjusted(0, 0, -1, -1));
    painter.drawLine(place::kLine1);
}

}  // namespace quartigiro
