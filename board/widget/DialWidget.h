// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "Carry.h"
#include "DialGeometry.h"
#include "ScanRing.h"

namespace quartigiro {

// Picture1: the clock dial and everything on it, drawn from the game's element model and the
// carried sun. It holds no game state of its own; it only remembers what it last showed, so that
// a change repaints just the pixels it touches, and what a screen reader reads of it. The mouse
// and the keys it leaves to the window, which carries the sun.
class DialWidget : public QWidget {
    Q_OBJECT

public:
    // The carry, and the game it carries for, must outlive the widget.
    explicit DialWidget(const Carry& carry, QWidget* parent = nullptr);

    // Schedules a repaint of every element whose look changed since the last call: the union
    // of its old and new rectangles, a stepped sun, which has no pointer to show it, among them.
    // Cheap when nothing changed. A screen reader hears of a new numeral under the sun.
    void refresh();

    // A rectangle of the dial's client area, in widget coordinates, grown to whole pixels.
    static QRect toWidget(DialRect rect);

    // The position the sun is on (Carry::sunPosition()): the numeral a screen reader reads as the
    // dial's value.
    std::optional<int> sunPosition() const { return carry_.sunPosition(); }

    // The highlight of a switch's scan around `around`, a rectangle of the dial's client area (a
    // sun, a picture over the dial), or none.
    void setRing(std::optional<DialRect> around, ScanRing::Shape shape);

    // What a screen reader reads as the dial's description: the last sentence said about the
    // dial, or, before any and after a new game (an empty sentence), how to play it with the
    // keys. A screen reader hears of each change.
    QString description() const;
    void setKeysDescription(const QString& keys);
    void setLastSentence(const QString& sentence);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;
    void paintFocusMark(QPainter& painter) const;
    void repaintFocusMark();
    void tellValue();
    // The pictures for the screen the widget is on, drawn again only when its pixel ratio
    // changes, so that a paint is blits and a few lines.
    void preparePictures(qreal ratio);

    void describe(const QString& keys, const QString& sentence);

    const Carry& carry_;
    const ElementModel& model_;
    ElementModel shown_;
    std::optional<int> steppedShown_;
    std::optional<int> valueShown_;
    QString keysDescription_;
    QString lastSentence_;
    ScanRing ring_;
    qreal picturesRatio_ = 0;
    QPixmap dial_;
    QPixmap sun_;
    QPixmap cloud_;
    QPixmap hub_;
};

}  // namespace quartigiro
