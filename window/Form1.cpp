#include "Form1.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "CaptionFrame.h"
#include "ColourButton.h"
#include "DesignFont.h"
#include "DialGeometry.h"
#include "DialWidget.h"
#include "DragController.h"
#include "GamePalette.h"
#include "HelpText.h"
#include "KeyboardController.h"
#include "LastInput.h"
#include "LinkWidget.h"
#include "Narrator.h"
#include "PictureWidget.h"
#include "SpokenText.h"
#include "WindowFrame.h"

namespace quartigiro {

namespace {

// The authors' credit follows the title in the caption.
constexpr char kCaption[] = "Quartigiro - di Quartigiro contributors";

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
constexpr QRect kShape2{344, 192, 177, 49};     // the scoreboard's outline
constexpr QLine kLine1{432, 192, 432, 240};     // the scoreboard's divider
constexpr QRect kLabel3{352, 192, 76, 16};
constexpr QRect kLblTenta{384, 216, 11, 18};
constexpr QRect kLabel2{432, 192, 85, 16};
constexpr QRect kLblPunti{472, 216, 11, 18};
constexpr QRect kCommand2{344, 248, 89, 25};
constexpr QRect kCommand3{440, 248, 81, 25};
constexpr QPoint kLblSito{368, 304};  // sized to the address it shows
constexpr QRect kLblHelp{8, 352, 521, 121};
}  // namespace place

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPushButton* makeButton(const char* name, const char* caption, QRect place, const QColor& face,
                        const QFont& font, QWidget* parent) {
    auto* button = new ColourButton(QString::fromUtf8(caption), face, parent);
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

PictureWidget* makePicture(const char* name, Artwork artwork, QRect place, QWidget* parent) {
    auto* picture = new PictureWidget(artwork, place.size(), parent);
    picture->setObjectName(QString::fromUtf8(name));
    picture->move(place.topLeft());
    picture->hide();
    return picture;
}

}  // namespace

Form1::Form1(RandomSource& random, const QString& webAddress, QWidget* parent)
    : QWidget(parent, kWindowFlags), host_(random) {
    setUpWindow();
    createControls(DesignFonts{});
    setUpTabOrder();
    setUpAccessibility();
    connectControls();
    createControllers();
    connectNarrator();
    loadGame(webAddress);
    sizeAndPlace();
}

void Form1::setUpWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // The window brings all its colours and its direction, which every control inherits: it is
    // drawn to the pixel on fixed backgrounds, and neither a dark theme nor a right-to-left
    // locale may recolour or mirror it.
    setPalette(gamePalette());
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

// Created back to front: later siblings are drawn over earlier ones.
void Form1::createControls(const DesignFonts& fonts) {
    createScoreboard(fonts);
    createLinkAndHelp(fonts);
    Picture1 = new DialWidget(game().elementi(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(place::kPicture1);
    createInstructionFrame(fonts);
    Command2 = makeButton("Command2", "AGGIORNA", place::kCommand2, QColor(colour::kAggiornaFace),
                          fonts.mediumBold, this);
    Command3 = makeButton("Command3", "ESCI", place::kCommand3, QColor(colour::kEsciFace),
                          fonts.mediumBold, this);
}

void Form1::createScoreboard(const DesignFonts& fonts) {
    Label2 =
        makeLabel("Label2", "PUNTEGGIO", place::kLabel2, Anchor::Centre, fonts.mediumBold, this);
    lblPunti = makeLabel("lblPunti", "0", place::kLblPunti, Anchor::Centre, fonts.largeBold, this);
    setColour(lblPunti, QPalette::WindowText, QColor(colour::kRedText));
    Label3 =
        makeLabel("Label3", "TENTATIVI", place::kLabel3, Anchor::Centre, fonts.mediumBold, this);
    lblTenta = makeLabel("lblTenta", "0", place::kLblTenta, Anchor::Centre, fonts.largeBold, this);
}

void Form1::createLinkAndHelp(const DesignFonts& fonts) {
    lblSito = new LinkWidget(this);
    lblSito->setObjectName(QStringLiteral("lblSito"));
    lblSito->setFont(fonts.small);
    lblSito->move(place::kLblSito);

    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setGeometry(place::kLblHelp);
    lblHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->setWordWrap(true);
    lblHelp->setFont(fonts.small);
    lblHelp->setAutoFillBackground(true);
    setColour(lblHelp, QPalette::Window, QColor(colour::kHelpBox));
}

// "RUOTA LA LANCETTA DI 90° in" with its direction picture, the face of the last answer and GIOCA.
void Form1::createInstructionFrame(const DesignFonts& fonts) {
    Frame1 = new CaptionFrame(QStringLiteral("RUOTA LA LANCETTA  DI ..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(place::kFrame1);
    Frame1->setFont(fonts.smallBold);
    setColour(Frame1, QPalette::WindowText, QColor(colour::kRedText));
    imgAnti = makePicture("imgAnti", Artwork::Antiorario, place::kImgDirection, Frame1);
    imgOrario = makePicture("imgOrario", Artwork::Orario, place::kImgDirection, Frame1);
    imgHappy = makePicture("imgHappy", Artwork::Happy, place::kImgFace, Frame1);
    imgNo = makePicture("imgNo", Artwork::Sad, place::kImgFace, Frame1);
    // "90" ends where "° in " begins, so the two read as one text in any font.
    lblGradi =
        makeLabel("lblGradi", "90", place::kLblGradi, Anchor::Right, fonts.mediumBold, Frame1);
    Label4 = makeLabel("Label4", "° in ", place::kLabel4, Anchor::Left, fonts.mediumBold, Frame1);
    setColour(lblGradi, QPalette::WindowText, QColor(colour::kRedText));
    setColour(Label4, QPalette::WindowText, QColor(colour::kRedText));
    Command1 = makeButton("Command1", "GIOCA", place::kCommand1, QColor(colour::kGiocaFace),
                          fonts.largeBold, Frame1);
}

void Form1::setUpTabOrder() {
    setTabOrder(Picture1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, lblSito);
    // The window itself holds the keys until GIOCA: the first Tab goes to GIOCA, and nothing
    // shows a focus mark before the player has pressed a key.
    setFocus();
}

// What a screen reader calls each control that has no caption of its own, or a caption that
// says too little alone.
void Form1::setUpAccessibility() {
    Picture1->setAccessibleName(QStringLiteral("Quadrante dell'orologio"));
    Picture1->setAccessibleDescription(QStringLiteral(
        "Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il "
        "sole sul numero. Esc: rimetti il sole al suo posto."));
    // The dial cannot be reached before GIOCA: its keys are told on the way to it.
    Command1->setAccessibleDescription(Picture1->accessibleDescription());
    imgAnti->setAccessibleName(QStringLiteral("Senso antiorario"));
    imgOrario->setAccessibleName(QStringLiteral("Senso orario"));
    imgHappy->setAccessibleName(QStringLiteral("Giusto: faccina contenta"));
    imgNo->setAccessibleName(QStringLiteral("Sbagliato: faccina triste"));
    nameCounters();
}

// A counter alone is a bare number: its name says what it counts.
void Form1::nameCounters() {
    lblTenta->setAccessibleName(QStringLiteral("Tentativi: %1").arg(lblTenta->text()));
    lblPunti->setAccessibleName(QStringLiteral("Punteggio: %1").arg(lblPunti->text()));
}

void Form1::connectControls() {
    connect(Command1, &QPushButton::clicked, this, &Form1::gioca);
    connect(Command2, &QPushButton::clicked, this, &Form1::aggiorna);
    connect(Command3, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(lblSito, &LinkWidget::pointerMoved, this,
            [this] { host_.play([](Game& game) { game.pointerOverLink(); }); });
    connect(lblSito, &LinkWidget::clicked, this, &Form1::openWebAddress);
    connect(&host_, &GameHost::changed, this, &Form1::showModel);
}

void Form1::createControllers() {
    new LastInput(*this);
    drag_ = new DragController(host_, Picture1, this, [this](QPointF p) { return surfaceAt(p); });
    keys_ = new KeyboardController(host_, Picture1);
    carryGuard_ = std::make_unique<CarryGuard>(*this, *Picture1, *drag_, *keys_);
}

// What the controllers report, heard as the game now shows it. GIOCA and AGGIORNA tell the
// narrator themselves.
void Form1::connectNarrator() {
    narrator_ = new Narrator(game().elementi(), Picture1);
    connect(drag_, &DragController::droppedOnNumeral, narrator_, &Narrator::outcome);
    // A drop off the numerals puts the sun back, or leaves it hidden, which says nothing.
    connect(drag_, &DragController::droppedElsewhere, narrator_, &Narrator::putBack);
    connect(drag_, &DragController::putBack, narrator_, &Narrator::putBack);
    connect(keys_, &KeyboardController::droppedOnNumeral, narrator_, &Narrator::outcome);
    connect(keys_, &KeyboardController::putBack, narrator_, &Narrator::putBack);
}

void Form1::loadGame(const QString& webAddress) {
    host_.play([&webAddress](Game& game) { game.load(kHelpText, webAddress.toStdString()); });
}

void Form1::sizeAndPlace() {
    resize(kClientSize);
    // Smaller, the frame would hide the buttons: growing is the player's, shrinking is not.
    setMinimumSize(kClientSize);
    // The game opens on the desktop's main screen, in the middle of it.
    setScreen(QGuiApplication::primaryScreen());
    settleOnDesktop(*this);
}

Surface Form1::surfaceAt(QPointF windowPos) const {
    const QWidget* child = childAt(windowPos.toPoint());
    if (child == nullptr) {
        return {Surface::Kind::Form1};
    }
    if (child == Picture1) {
        return hitTest(game().elementi(), dialPointAt({static_cast<float>(windowPos.x()),
                                                       static_cast<float>(windowPos.y())}));
    }
    if (child == Command1 || child == Command2 || child == Command3) {
        return {Surface::Kind::Button};
    }
    return {Surface::Kind::Panel};
}

void Form1::setTwoClickCarry(bool on) {
    drag_->setTwoClicks(on);
}

void Form1::lockForKiosk() {
    Command3->hide();
    lblSito->hide();
    setContextMenuPolicy(Qt::PreventContextMenu);
}

bool Form1::focusNextPrevChild(bool next) {
    // While the window itself has the keys (before GIOCA), Tab starts the round at GIOCA and
    // Shift+Tab at its end, the link, as they would from the dial.
    if (focusWidget() == nullptr || focusWidget() == this) {
        if (next) {
            Command1->setFocus(Qt::TabFocusReason);
        } else {
            // Where a classroom's window has no link (and no ESCI), the round ends at AGGIORNA.
            QWidget* last = lblSito->isVisibleTo(this) ? static_cast<QWidget*>(lblSito) : Command2;
            last->setFocus(Qt::BacktabFocusReason);
        }
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form1::gioca() {
    // Outer width in twips (frame included) over client width in pixels: a little above 15
    // on a framed window.
    const float fattore = static_cast<float>(frameGeometry().width()) * dial::kTwipsPerPixel /
                          static_cast<float>(width());
    keys_->cancel();
    host_.play([fattore](Game& game) { game.gioca(fattore); });
    narrator_->question();
    // The question is answered on the dial: the keys go there at once.
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::aggiorna() {
    keys_->cancel();
    host_.play([](Game& game) { game.azzera(); });
    narrator_->newGame();
}

void Form1::showModel() {
    const ElementModel& e = game().elementi();
    offerDialToTab();
    Picture1->refresh();
    imgHappy->setVisible(e.imgHappy.visible);
    imgNo->setVisible(e.imgNo.visible);
    imgOrario->setVisible(e.imgOrario.visible);
    imgAnti->setVisible(e.imgAnti.visible);
    const QString tenta = QString::fromStdString(e.lblTenta.caption);
    const QString punti = QString::fromStdString(e.lblPunti.caption);
    if (lblTenta->text() != tenta || lblPunti->text() != punti) {
        lblTenta->setText(tenta);
        lblPunti->setText(punti);
        nameCounters();
        placeCounters();
    }
    if (e.lblHelp.caption != helpShown_) {
        helpShown_ = e.lblHelp.caption;
        lblHelp->setText(QString::fromStdString(helpShown_));
    }
    showLink();
}

// Until GIOCA the dial holds nothing to carry and no numeral to read out: it takes the focus only
// while a question is open, so that neither Tab nor a screen reader stops on an empty clock.
void Form1::offerDialToTab() {
    const bool asking = startPosition(game().elementi()).has_value();
    Picture1->setFocusPolicy(asking ? Qt::StrongFocus : Qt::NoFocus);
    if (!asking && Picture1->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void Form1::placeCounters() {
    // The counters grow about their centres, so that even "-32768" stays within its half of
    // the scoreboard.
    fitToText(lblTenta, place::kLblTenta, Anchor::Centre);
    fitToText(lblPunti, place::kLblPunti, Anchor::Centre);
}

void Form1::showLink() {
    const LinkWidget& shown = *lblSito;
    const auto& link = game().elementi().lblSito;
    const QString caption = QString::fromStdString(link.caption);
    const QColor colour(link.foreColor.red, link.foreColor.green, link.foreColor.blue);
    if (shown.text() == caption && shown.font().bold() == link.bold &&
        shown.palette().color(QPalette::WindowText) == colour) {
        return;
    }
    QFont font = lblSito->font();
    font.setBold(link.bold);
    lblSito->setFont(font);
    setColour(lblSito, QPalette::WindowText, colour);
    lblSito->setText(caption);
    lblSito->adjustSize();
}

void Form1::openWebAddress() {
    // Opened by the desktop's own handler, never through a shell; a failure is not reported.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(game().elementi().lblSito.caption)));
}

bool Form1::event(QEvent* event) {
    // The icon is drawn once the first frame is on the screen: the title bar can wait, the
    // child cannot.
    if (event->type() == QEvent::Paint && !iconQueued_) {
        iconQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(applicationIcon()); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    // The scoreboard's outline and divider, drawn on the background like the lines they are:
    // a point on them belongs to the window.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(place::kShape2.adjusted(0, 0, -1, -1));
    painter.drawLine(place::kLine1);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // Only the bare background turns the link back to blue; moving over another control leaves
    // it as it is.
    if (childAt(event->position().toPoint()) == nullptr) {
        host_.play([](Game& game) { game.pointerOverBackground(); });
    }
}

}  // namespace quartigiro
