// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QWidget>

#include "Artwork.h"

namespace quartigiro {

// A picture of the window (a face or a direction picture) at its design size, drawn at the
// screen's resolution on a transparent background.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    PictureWidget(Artwork artwork, QSize size, QWidget* parent);

    // For a direction picture: the words in it, one line each, in the language in use.
    void setWords(const QStringList& words);
    const QStringList& words() const { return words_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork artwork_;
    QStringList words_;
};

}  // namespace quartigiro
