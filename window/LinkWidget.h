#pragma once

#include <QLabel>

namespace quartigiro {

// lblSito: a label that reports the pointer moving over it and a click on it, or Enter or Space
// when it has the focus. How it looks is up to its owner.
class LinkWidget : public QLabel {
    Q_OBJECT

public:
    explicit LinkWidget(QWidget* parent);

    // Follows the link as a click does: for a screen reader's press action.
    void activate();

signals:
    void pointerMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quartigiro
