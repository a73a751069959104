// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "DialGeometry.h"
#include "Game.h"

namespace quartigiro {

// Picture1: the clock dial and everything on it, drawn from the game's element model. It holds
// no game state of its own; it only remembers what it last showed, so that a change repaints just
// the pixels it touches, and what a screen reader reads of it.
class DialWidget : public QWidget {
    Q_OBJECT

public:
    // The game must outlive the widget.
    explicit DialWidget(const Game& game, QWidget* parent = nullptr);

    // Schedules a repaint of every element whose look changed since the last call: the union
    // of its old and new rectangles. Cheap when nothing changed.
    void refresh();

    // Shows a sun over `position` (or none) for a sun carried with the keyboard, which has no
    // pointer to show it.
    void setCarriedSun(std::optional<int> position);

    // A rectangle of the dial's client area, in widget coordinates, grown to whole pixels.
    static QRect toWidget(DialRect rect);

    // The position the sun is on: the carried sun's, else the one a right answer left on its
    // target, else the question's start. None while no question is open.
    std::optional<int> sunPosition() const;

    // What a screen reader reads as the dial's description: the last sentence said about the
    // dial, or, before any and after a new game (an empty sentence), how to play it with the
    // keys. A screen reader hears of each change.
    QString description() const;
    void setKeysDescription(const QString& keys);
    void setLastSentence(const QString& sentence);

signals:
    // sunPosition() changed.
    void sunMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;
    void paintFocusMark(QPainter& painter) const;
    void followSun();
    // The pictures for the screen the widget is on, drawn again only when its pixel ratio
    // changes, so that a paint is blits and a few lines.
    void preparePictures(qreal ratio);

    void describe(const QString& keys, const QString& sentence);

    const Game& game_;
    const ElementModel& model_;
    ElementModel shown_;
    QString keysDescription_;
    QString lastSentence_;
    std::optional<int> carriedSun_;
    std::optional<int> sunShown_;
    qreal picturesRatio_ = 0;
    QPixmap dial_;
    QPixmap sun_;
    QPixmap cloud_;
    QPixmap hub_;
};

}  // namespace quartigiro
