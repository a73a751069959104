#pragma once

#include <QWidget>

#include "Artwork.h"

namespace quartigiro {

// A picture of the window (a face or a direction picture) at its design size, drawn at the
// screen's resolution on a transparent background.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    PictureWidget(Artwork artwork, QSize size, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork artwork_;
};

}  // namespace quartigiro
