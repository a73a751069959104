// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Form1Input.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "CarryGuard.h"
#include "DialGeometry.h"
#include "DialWidget.h"
#include "DragController.h"
#include "FocusMark.h"
#include "Form1.h"
#include "KeyboardController.h"
#include "LinkWidget.h"
#include "WindowSurfaces.h"

namespace quartigiro {

Form1Input::Form1Input(Form1& form) : QObject(&form), form_(form) {
    const Form1Controls& c = form_.controls();
    new FocusMark(form_);
    drag_ = new DragController(form_.host(), c.Picture1, &form_,
                               [this](QPointF p) { return surfaceAt(form_, p); });
    keys_ = new KeyboardController(form_.host(), c.Picture1);
    guard_ = std::make_unique<CarryGuard>(form_, *c.Picture1, *drag_, *keys_);
    connectButtons();
    connectLink();
    // The pointer over the bare background: the window tracks the mouse for it.
    form_.installEventFilter(this);
}

Form1Input::~Form1Input() = default;

void Form1Input::setTwoClicks(bool on) {
    drag_->setTwoClicks(on);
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
            [this] { form_.host().play([](Game& game) { game.pointerOverLink(); }); });
    connect(c.lblSito, &LinkWidget::clicked, this, &Form1Input::lblSitoClick);
}

// GIOCA: a new question, with the window's twips per pixel as it is now.
void Form1Input::command1Click() {
    // Outer width in twips (frame included) over client width in pixels: a little above 15 on a
    // framed window.
    const float fattore = static_cast<float>(form_.frameGeometry().width()) * dial::kTwipsPerPixel /
                          static_cast<float>(form_.width());
    form_.host().play([fattore](Game& game) { return game.gioca(fattore); });
}

// AGGIORNA: a new game.
void Form1Input::command2Click() {
    form_.host().play([](Game& game) { return game.azzera(); });
}

void Form1Input::lblSitoClick() {
    // Opened by the desktop's own handler, never through a shell; a failure is not reported.
    QDesktopServices::openUrl(
        QUrl(QString::fromStdString(form_.game().elementi().lblSito.caption)));
}

bool Form1Input::eventFilter(QObject* watched, QEvent* event) {
    // Only the bare background turns the link back to blue; moving over another control leaves
    // it as it is.
    if (watched == &form_ && event->type() == QEvent::MouseMove &&
        form_.childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) {
        form_.host().play([](Game& game) { game.pointerOverBackground(); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quartigiro
