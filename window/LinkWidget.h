// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

#include "ElementModel.h"

namespace quartigiro {

// lblSito: one line of text that reports the pointer moving over it and a click on it, or Enter or
// Space when it has the focus. It shows its element of the model: the address, in the colour
// and weight the pointer last gave it.
//
// Not a QLabel: a label that can take the focus keeps a whole text document behind its text,
// which costs the first frame several million instructions for one line of plain text.
class LinkWidget : public QWidget {
    Q_OBJECT

public:
    explicit LinkWidget(QWidget* parent);

    QString text() const;
    // Shows `link`: its caption, sized to it, its colour and its weight.
    void showLink(const LinkLabel& link);

    // Follows the link as a click does: for a screen reader's press action.
    void activate();

    // The text's own size: the owner places the link and calls adjustSize().
    QSize sizeHint() const override;

signals:
    void pointerMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setText(const QString& text);

    QString text_;
    bool leftPressed_ = false;
};

}  // namespace quartigiro
