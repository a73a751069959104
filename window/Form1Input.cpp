// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Form1Input.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "Artwork.h"
#include "CarryGuard.h"
#include "DialGeometry.h"
#include "DialWidget.h"
#include "FocusMark.h"
#include "Form1.h"
#include "LinkWidget.h"
#include "Platform.h"

namespace quartigiro {

namespace {

WindowPoint toWindowPoint(QPointF p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// The pixel ratio a cursor's pixmap must carry to be shown as large as the window's pictures
// whose ratio is `windowRatio`. X11 shows a cursor's pixmap pixel for pixel. Wayland takes the
// pixmap's ratio, whole, as the cursor surface's buffer scale, and the compositor then scales it
// to the output: the ratio must be the output's own scale, without Qt's QT_SCALE_FACTOR, which
// Qt applies to the window's drawing but the compositor never hears of.
qreal cursorPixelRatio(qreal windowRatio) {
    if (!onWayland()) {
        return 1.0;
    }
    bool ok = false;
    const double qtFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    const qreal outputScale = ok && qtFactor > 0 ? windowRatio / qtFactor : windowRatio;
    return std::max(1.0, std::round(outputScale));
}

}  // namespace

Form1Input::Form1Input(Form1& form) : QObject(&form), form_(form) {
    focusMark_ = std::make_unique<FocusMark>(form_);
    guard_ = std::make_unique<CarryGuard>(form_);
    connectButtons();
    connectLink();
}

Form1Input::~Form1Input() {
    if (mouseHeld_) {
        form_.releaseMouse();
    }
    if (pointerShown_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void Form1Input::setTwoClicks(bool on) {
    const Carry::Way way = on ? Carry::Way::TwoClicks : Carry::Way::Held;
    if (way == pointerWay_) {
        return;
    }
    if (form_.carry().way() == pointerWay_) {
        form_.play([](Carry& carry) { return carry.putBack(); });
    }
    pointerWay_ = way;
}

void Form1Input::connectButtons() {
    const Form1Controls& c = form_.controls();
    connect(c.Command1, &QPushButton::clicked, this, &Form1Input::command1Click);
    connect(c.Command2, &QPushButton::clicked, this, &Form1Input::command2Click);
    connect(c.Command3, &QPushButton::clicked, qApp, &QCoreApplication::quit);
}

void Form1Input::connectLink() {
    const Form1Controls& c = form_.controls();
    connect(c.lblSito, &LinkWidget::pointerMoved, this,
            [this] { form_.play([](Game& game) { game.pointerOverLink(); }); });
    connect(c.lblSito, &LinkWidget::clicked, this, &Form1Input::lblSitoClick);
}

// GIOCA: a new question, with the window's twips per pixel as it is now.
void Form1Input::command1Click() {
    // Outer width in twips (frame included) over client width in pixels: a little above 15 on a
    // framed window.
    const float fattore = static_cast<float>(form_.frameGeometry().width()) * dial::kTwipsPerPixel /
                          static_cast<float>(form_.width());
    form_.play([fattore](Carry& carry) { return carry.gioca(fattore); });
}

// AGGIORNA: a new game.
void Form1Input::command2Click() {
    form_.play([](Carry& carry) { return carry.azzera(); });
}

void Form1Input::lblSitoClick() {
    // Opened by the desktop's own handler, never through a shell; a failure is not reported.
    QDesktopServices::openUrl(
        QUrl(QString::fromStdString(form_.game().elementi().lblSito.caption)));
}

void Form1Input::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    const QPointF at = event.position();
    const Surface surface = surfaceAt(at);
    form_.play([&](Carry& carry) { return carry.press(pointerWay_, surface, toWindowPoint(at)); });
}

void Form1Input::move(const QMouseEvent& event) {
    const QPointF at = event.position();
    if (form_.carry().pointer()) {
        const Surface surface = surfaceAt(at);
        form_.play([&](Carry& carry) { return carry.moveTo(surface, toWindowPoint(at)); });
    } else if (form_.childAt(at.toPoint()) == nullptr) {
        // Only the bare background turns the link back to blue; moving over another control
        // leaves it as it is.
        form_.play([](Game& game) { game.pointerOverBackground(); });
    }
}

void Form1Input::release(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !form_.carry().heldByButton()) {
        return;
    }
    const QPointF at = event.position();
    const Surface surface = surfaceAt(at);
    form_.play([&](Carry& carry) { return carry.release(surface, toWindowPoint(at)); });
}

bool Form1Input::key(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        return form_.play([](Carry& carry) { return carry.putBack(); }) != Outcome::Nothing;
    }
    // The dial's keys reach the window from the dial, which its window sends them to.
    if (form_.window()->focusWidget() != form_.controls().Picture1) {
        return false;
    }
    // An arrow is no outcome: the numeral reached is heard as the dial's new value.
    switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_Left: {
            const int direction = event.key() == Qt::Key_Right ? 1 : -1;
            form_.play([direction](Carry& carry) { return carry.step(direction); });
            // Arrows never move the focus away from the dial, even with nothing to carry.
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return form_.play([](Carry& carry) { return carry.drop(); }) != Outcome::Nothing;
        default:
            return false;
    }
}

Surface Form1Input::surfaceAt(QPointF windowPos) const {
    const Form1Controls& c = form_.controls();
    const QWidget* child = form_.childAt(windowPos.toPoint());
    if (child == nullptr) {
        return {Surface::Kind::Form1};
    }
    if (child == c.Picture1) {
        return hitTest(form_.game().elementi(), dialPointAt(toWindowPoint(windowPos)));
    }
    if (child == c.Command1 || child == c.Command2 || child == c.Command3) {
        return {Surface::Kind::Button};
    }
    return {Surface::Kind::Panel};
}

void Form1Input::follow() {
    holdMouse();
    showPointer();
}

// The window holds the mouse while the sun follows it with no button held. It tracks the mouse
// anyway, for the link.
void Form1Input::holdMouse() {
    const bool wanted = form_.carry().followsWithoutButton();
    if (wanted == mouseHeld_) {
        return;
    }
    mouseHeld_ = wanted;
    if (wanted) {
        form_.grabMouse();
    } else {
        form_.releaseMouse();
    }
}

// The pointer is the carried sun's drag icon while a pointer carries it, the normal one otherwise.
// It is drawn again when the window has moved to a screen of another scale since it was last
// drawn.
void Form1Input::showPointer() {
    const std::optional<DragIcon> wanted = form_.carry().pointer();
    const qreal ratio = form_.devicePixelRatioF();
    if (wanted == pointerShown_ && (!wanted || ratio == pointerRatio_)) {
        return;
    }
    if (!wanted) {
        QGuiApplication::restoreOverrideCursor();
    } else {
        // As large as a sun on the screen, drawn at the screen's resolution, held by its middle.
        constexpr int kSize = 32;
        QPixmap pixmap = artworkPixmap(*wanted == DragIcon::Sun ? Artwork::Sun : Artwork::Cloud,
                                       {kSize, kSize}, ratio);
        pixmap.setDevicePixelRatio(cursorPixelRatio(ratio));
        const QCursor cursor(pixmap);
        if (pointerShown_) {
            QGuiApplication::changeOverrideCursor(cursor);
        } else {
            QGuiApplication::setOverrideCursor(cursor);
        }
    }
    pointerShown_ = wanted;
    pointerRatio_ = ratio;
}

}  // namespace quartigiro
