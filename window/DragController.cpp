// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DragController.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Artwork.h"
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

DragController::DragController(GameHost& host, QWidget* dial, QWidget* window, SurfaceAt surfaceAt)
    : QObject(dial), host_(host), dial_(dial), window_(window), surfaceAt_(std::move(surfaceAt)) {
    dial_->installEventFilter(this);
}

DragController::~DragController() {
    if (mouseHeld_) {
        dial_->releaseMouse();
    }
    if (pointerShown_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool DragController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != dial_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                press(dial_->mapTo(window_, mouse->position()));
            }
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (isDragging()) {
                move(dial_->mapTo(window_, mouse->position()));
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && isDragging()) {
                release(dial_->mapTo(window_, mouse->position()));
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            if (isDragging() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                putSunBack();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DragController::setTwoClicks(bool on) {
    const auto carry = on ? DragSession::Carry::TwoClicks : DragSession::Carry::Drag;
    if (carry == session_.carry()) {
        return;
    }
    putSunBack();
    session_.setCarry(carry);
}

void DragController::press(QPointF windowPos) {
    const Surface surface = surfaceAt_(windowPos);
    host_.play(
        [&](Game& game) { return session_.buttonDown(game, surface, toWindowPoint(windowPos)); });
    holdMouse();
    showPointer();
}

void DragController::move(QPointF windowPos) {
    const Surface surface = surfaceAt_(windowPos);
    host_.play([&](Game& game) { session_.moveTo(game, surface, toWindowPoint(windowPos)); });
    showPointer();
}

void DragController::release(QPointF windowPos) {
    const Surface surface = surfaceAt_(windowPos);
    host_.play(
        [&](Game& game) { return session_.buttonUp(game, surface, toWindowPoint(windowPos)); });
    holdMouse();
    showPointer();
}

void DragController::putSunBack() {
    host_.play([this](Game& game) { return session_.putBack(game); });
    holdMouse();
    showPointer();
}

// The dial holds the mouse while the sun follows it with no button held, and tracks it then, as
// Qt passes a move with no button only to a widget that tracks the mouse.
void DragController::holdMouse() {
    const bool wanted = session_.followsWithoutButton();
    if (wanted == mouseHeld_) {
        return;
    }
    mouseHeld_ = wanted;
    if (wanted) {
        dialTracked_ = dial_->hasMouseTracking();
        dial_->setMouseTracking(true);
        dial_->grabMouse();
    } else {
        dial_->releaseMouse();
        dial_->setMouseTracking(dialTracked_);
    }
}

// The pointer is the dragged sun's drag icon while a drag is on, the normal one otherwise. It is
// drawn again when the window has moved to a screen of another scale since it was last drawn.
void DragController::showPointer() {
    const std::optional<DragIcon> wanted =
        isDragging() ? session_.pointer(host_.game().elementi()) : std::nullopt;
    const qreal ratio = dial_->devicePixelRatioF();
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
