#include "Form1.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "CaptionFrame.h"
#include "ColourButton.h"
#include "DialGeometry.h"
#include "DialWidget.h"
#include "DragController.h"
#include "GamePalette.h"
#include "HelpText.h"
#include "KeyboardController.h"
#include "LinkWidget.h"
#include "PictureWidget.h"
#include "WindowFrame.h"

namespace quartigiro {

namespace {

// The authors' credit follows the title in the caption.
constexpr char kCaption[] = "Quartigiro - di Quartigiro contributors";

// Where the controls of the window lie, in logical pixels of their container.
constexpr QRect kShape2{344, 192, 177, 49};
constexpr QLine kLine1{432, 192, 432, 240};
constexpr QRect kLblTenta{384, 216, 11, 18};
constexpr QRect kLblPunti{472, 216, 11, 18};

// Sizes are in pixels as the design has them at 96 dpi (8.25 pt = 11 px, 9.75 pt = 13 px,
// 12 pt = 16 px), so texts fit the pixel layout whatever the screen's dpi.
QFont designFont(int pixelSize, bool bold) {
    // Looked up once: asking for a missing family on every font costs a fallback search each.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPushButton* makeButton(const char* name, const char* caption, QRect place, const QColor& face,
                        int fontPixels, QWidget* parent) {
    auto* button = new ColourButton(QString::fromUtf8(caption), face, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->setFont(designFont(fontPixels, true));
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

enum class Anchor { Left, Centre, Right };

// A label sized to its text that keeps its design edge or centre wherever the text grows.
void fitToText(QLabel* label, QRect design, Anchor anchor) {
    const QSize size = label->sizeHint();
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

PictureWidget* makePicture(const char* name, const char* spoken, Artwork artwork, QRect place,
                           QWidget* parent) {
    auto* picture = new PictureWidget(artwork, place.size(), parent);
    picture->setObjectName(QString::fromUtf8(name));
    picture->setAccessibleName(QString::fromUtf8(spoken));
    picture->move(place.topLeft());
    picture->hide();
    return picture;
}

}  // namespace

Form1::Form1(RandomSource& random, const QString& webAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      host_(random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // The window brings all its colours and its direction, which every control inherits: it is
    // drawn to the pixel on fixed backgrounds, and neither a dark theme nor a right-to-left
    // locale may recolour or mirror it.
    setPalette(gamePalette());
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    setMouseTracking(true);

    // Created back to front: later siblings are drawn over earlier ones.
    const QFont small = designFont(11, false);
    const QFont smallBold = designFont(11, true);
    const QFont mediumBold = designFont(13, true);
    const QFont largeBold = designFont(16, true);

    Label2 = makeLabel("Label2", "PUNTEGGIO", {432, 192, 85, 16}, Anchor::Centre, mediumBold, this);
    lblPunti = makeLabel("lblPunti", "0", kLblPunti, Anchor::Centre, largeBold, this);
    setColour(lblPunti, QPalette::WindowText, QColor(colour::kRedText));
    Label3 = makeLabel("Label3", "TENTATIVI", {352, 192, 76, 16}, Anchor::Centre, mediumBold, this);
    lblTenta = makeLabel("lblTenta", "0", kLblTenta, Anchor::Centre, largeBold, this);
    lblTenta->setAccessibleName(QStringLiteral("Tentativi: 0"));
    lblPunti->setAccessibleName(QStringLiteral("Punteggio: 0"));

    lblSito = new LinkWidget(this);
    lblSito->setObjectName(QStringLiteral("lblSito"));
    lblSito->setFont(small);
    lblSito->move(368, 304);

    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setGeometry(8, 352, 521, 121);
    lblHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->setWordWrap(true);
    lblHelp->setFont(small);
    lblHelp->setAutoFillBackground(true);
    setColour(lblHelp, QPalette::Window, QColor(colour::kHelpBox));

    Picture1 = new DialWidget(game().elementi(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(dial::kLeft, dial::kTop);
    Picture1->setAccessibleName(QStringLiteral("Quadrante dell'orologio"));
    Picture1->setAccessibleDescription(QStringLiteral(
        "Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il "
        "sole sul numero. Esc: rimetti il sole al suo posto."));

    Frame1 = new CaptionFrame(QStringLiteral("RUOTA LA LANCETTA  DI ..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(344, 8, 193, 169);
    Frame1->setFont(smallBold);
    setColour(Frame1, QPalette::WindowText, QColor(colour::kRedText));
    imgAnti =
        makePicture("imgAnti", "Senso antiorario", Artwork::Antiorario, {88, 24, 97, 88}, Frame1);
    imgOrario = makePicture("imgOrario", "Senso orario", Artwork::Orario, {88, 24, 97, 88}, Frame1);
    imgHappy = makePicture("imgHappy", "Giusto: faccina contenta", Artwork::Happy,
                           {32, 120, 32, 32}, Frame1);
    imgNo =
        makePicture("imgNo", "Sbagliato: faccina triste", Artwork::Sad, {32, 120, 32, 32}, Frame1);
    // "90" ends where "° in " begins, so the two read as one text in any font.
    lblGradi = makeLabel("lblGradi", "90", {23, 48, 18, 16}, Anchor::Right, mediumBold, Frame1);
    Label4 = makeLabel("Label4", "° in ", {40, 48, 28, 16}, Anchor::Left, mediumBold, Frame1);
    setColour(lblGradi, QPalette::WindowText, QColor(colour::kRedText));
    setColour(Label4, QPalette::WindowText, QColor(colour::kRedText));
    Command1 =
        makeButton("Command1", "GIOCA", {96, 128, 73, 25}, QColor(colour::kGiocaFace), 16, Frame1);

    Command2 = makeButton("Command2", "AGGIORNA", {344, 248, 89, 25}, QColor(colour::kAggiornaFace),
                          13, this);
    Command3 =
        makeButton("Command3", "ESCI", {440, 248, 81, 25}, QColor(colour::kEsciFace), 13, this);

    setTabOrder(Picture1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, lblSito);
    // The dial cannot be reached before GIOCA: its keys are told on the way to it.
    Command1->setAccessibleDescription(Picture1->accessibleDescription());
    // The window itself holds the keys until GIOCA: the first Tab goes to GIOCA, and nothing
    // shows a focus mark before the player has pressed a key.
    setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::gioca);
    connect(Command2, &QPushButton::clicked, this, [this] {
        keys_->cancel();
        host_.play([](Game& game) { game.azzera(); });
        Picture1->announce(DialWidget::Announcement::Keys);
    });
    connect(Command3, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(lblSito, &LinkWidget::pointerMoved, this,
            [this] { host_.play([](Game& game) { game.pointerOverLink(); }); });
    connect(lblSito, &LinkWidget::clicked, this, &Form1::openWebAddress);

    drag_ = new DragController(host_, Picture1, this, [this](QPointF p) { return surfaceAt(p); });
    keys_ = new KeyboardController(host_, Picture1);
    connect(drag_, &DragController::dropped, this, [this](Surface surface) {
        Picture1->announce(surface.kind == Surface::Kind::NumeralTarget
                               ? DialWidget::Announcement::Outcome
                               : DialWidget::Announcement::PutBack);
    });
    connect(drag_, &DragController::putBackByEscape, this,
            [this] { Picture1->announce(DialWidget::Announcement::PutBack); });

    connect(&host_, &GameHost::changed, this, &Form1::showModel);
    host_.play([&webAddress](Game& game) { game.load(kHelpText, webAddress.toStdString()); });

    resize(kClientSize);
    // Smaller, the frame would hide the buttons: growing is the player's, shrinking is not.
    setMinimumSize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // Where a window manager puts a frame around the window, the frame is centred once it is known.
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
    Picture1->announce(DialWidget::Announcement::Question);
    // The question is answered on the dial: the keys go there at once.
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::showModel() {
    const ElementModel& e = game().elementi();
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
        lblTenta->setAccessibleName(QStringLiteral("Tentativi: %1").arg(tenta));
        lblPunti->setAccessibleName(QStringLiteral("Punteggio: %1").arg(punti));
        placeCounters();
    }
    if (e.lblHelp.caption != helpShown_) {
        helpShown_ = e.lblHelp.caption;
        lblHelp->setText(QString::fromStdString(helpShown_));
    }
    showLink();
}

void Form1::placeCounters() {
    // The counters grow about their centres, so that even "-32768" stays within its half of
    // the scoreboard.
    fitToText(lblTenta, kLblTenta, Anchor::Centre);
    fitToText(lblPunti, kLblPunti, Anchor::Centre);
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
    painter.drawRect(kShape2.adjusted(0, 0, -1, -1));
    painter.drawLine(kLine1);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // Only the bare background turns the link back to blue; moving over another control leaves
    // it as it is.
    if (childAt(event->position().toPoint()) == nullptr) {
        host_.play([](Game& game) { game.pointerOverBackground(); });
    }
}

}  // namespace quartigiro
