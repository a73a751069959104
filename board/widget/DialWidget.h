#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "DialGeometry.h"
#include "ElementModel.h"

namespace quartigiro {

// Picture1: the clock dial and everything on it, drawn from the element model. It holds no game
// state of its own; it only remembers what it last showed, so that a change repaints just the
// pixels it touches.
class DialWidget : public QWidget {
    Q_OBJECT

public:
    // The model must outlive the widget.
    explicit DialWidget(const ElementModel& model, QWidget* parent = nullptr);

    // Schedules a repaint of every element whose look changed since the last call: the union
    // of its old and new rectangles. Cheap when nothing changed.
    void refresh();

    // Shows a sun over `position` (or none) for a sun carried with the keyboard, which has no
    // pointer to show it.
    void setCarriedSun(std::optional<int> position);

    // A rectangle of the dial's client area, in widget coordinates, grown to whole pixels.
    static QRect toWidget(DialRect rect);

    // The position the sun is on: the carried sun's, else the one a right answer left on its
    // target, else the start the red hand points at. None while no question is open.
    std::optional<int> sunPosition() const;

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

    const ElementModel& model_;
    ElementModel shown_;
    std::optional<int> carriedSun_;
    std::optional<int> sunShown_;
    qreal picturesRatio_ = 0;
    QPixmap dial_;
    QPixmap sun_;
    QPixmap cloud_;
    QPixmap hub_;
};

}  // namespace quartigiro
